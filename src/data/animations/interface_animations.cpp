#include "data/animations/animations.h"

namespace brisolt {

void add_interface_animations(AnimationTable&) {}

}  // namespace brisolt
