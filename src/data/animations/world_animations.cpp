#include "data/animations/animations.h"

namespace brisolt {

void add_world_animations(AnimationTable&) {}

}  // namespace brisolt
