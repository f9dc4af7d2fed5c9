/*
 * The map tutorial's event check does nothing, so it starts no lesson.
 */
#include "pending/unbuilt.h"
#include "tutorial/map_tutorial.h"

namespace brisolt {

void MapTutorial::check_events() {}

}  // namespace brisolt
