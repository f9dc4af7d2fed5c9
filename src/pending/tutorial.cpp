#include "pending/unbuilt.h"
#include "tutorial/chest_tutorial.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/svc_tutorial.h"
#include "tutorial/town_tutorial.h"
#include "tutorial/tutorial_core.h"

namespace brisolt {

int TutorialCore::get_bit(int) const { return done; }
void TutorialCore::set_bit(int, int, bool) {}

void TownTutorial::check_events() {}

void ChestTutorial::check_events() {}

void MapTutorial::check_events() {}

void svcTutorial::create() { close_unbuilt(game, key); }
void svcTutorial::create_page(const std::string&) { close_unbuilt(game, key); }

}  // namespace brisolt
