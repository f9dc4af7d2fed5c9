#include "data/animations/animations.h"

namespace brisolt {

void add_town_animations(AnimationTable&) {}

}  // namespace brisolt
