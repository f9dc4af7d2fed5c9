#include "pending/unbuilt.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/town_tutorial.h"

namespace brisolt {

void TownTutorial::check_events() {}

void MapTutorial::check_events() {}

}  // namespace brisolt
