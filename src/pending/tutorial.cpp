#include "pending/unbuilt.h"
#include "tutorial/chest_tutorial.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/svc_tutorial.h"
#include "tutorial/town_tutorial.h"

namespace brisolt {

void TownTutorial::check_events() {}

void ChestTutorial::check_events() {}

void MapTutorial::check_events() {}

void svcTutorial::create() { close_unbuilt(game, key); }
void svcTutorial::create_page(const std::string&) { close_unbuilt(game, key); }

}  // namespace brisolt
