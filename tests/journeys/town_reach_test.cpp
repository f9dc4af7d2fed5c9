#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/config.h"
#include "core/state/reference.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "support/journey.h"
#include "town/rules/building_drawing.h"
#include "town/rules/building_kinds.h"
#include "town/view/svc_town.h"

namespace brisolt {
namespace {

struct Shape {
  const char* name;
  Size size;
  Settings::Insets safe_area;
};

constexpr BuildingState every_state[] = {BuildingState::IN_CONSTRUCTION, BuildingState::IN_PRODUCES,
                                         BuildingState::END_PRODUCES, BuildingState::IDLE};

/// How much of the span [from, to] stays outside [low, high] at best, when it may move by as much as the map pans
/// from where it stands, between `least_move` and `most_move`: 0 when a pan brings it wholly inside.
double shortfall(double from, double to, double low, double high, double least_move, double most_move) {
  const double least = std::max(least_move, low - from), most = std::min(most_move, high - to);
  return std::max(0.0, least - most);
}

// A tap on a building does not move the town, so whatever buttons its selection shows, on whichever slot it stands and
// in whichever state, the player must be able to pan them wholly onto the screen, between the top panel and the
// bottom panel's bar, on each shape of screen.
TEST(TownReach, EveryBuildingsButtonsCanBePannedWhollyOntoTheScreenClearOfThePanels) {
  const Shape shapes[] = {
      {"phone", {1080, 1920}, {}}, {"tall phone", {1080, 2340}, {0, 132, 0, 102}}, {"tablet", {1536, 2048}, {}}};
  for (const Shape& screen : shapes) {
    drive::Driver driver;
    Client& player = driver.add_client({.size = screen.size, .safe_area = screen.safe_area});
    player.sign_in();
    Game& game = player.game();
    auto& town = game.SCENES.get<svcTown>();

    // The map's corners, as far as it pans: a scroll to a slot by the edge stops there.
    town.teleport_town({.id = 3});
    const double lowest_x = town.GR_MAIN->x();
    town.teleport_town({.id = 24});
    const double lowest_y = town.GR_MAIN->y();
    const double top = game.SCENES.get<svcRes>().GR->screen_bounds().bottom;
    const double bottom = game.SCENES.get<svcDownPanel>().b_panel->screen_bounds().top;

    std::vector<std::string> out_of_reach;
    for (const SlotRow& row : game.REFERENCE.slots) {
      for (const int type : row.types) {
        const std::string name(B2ID(type));
        if (!find_building_drawing(name)) continue;
        for (const BuildingState state : every_state) {
          Building* record = game.CONFIG.buildings.at_slot(row.id);
          if (!record) {
            const Id id = 9000 + row.id;
            game.CONFIG.buildings[id] = {.id = id, .slot = row.id};
            record = game.CONFIG.buildings.at_slot(row.id);
          }
          record->name = name;
          record->type = type;
          record->state = state;
          record->level = 5;
          record->timeActive = game.now();
          town.refresh(row.id);
          town.select_slot(row.id);
          const TownBuilding* drawn = town.BUILDS.get(row.id);
          const auto fan = drawn ? drawn->buttons_bounds() : std::nullopt;
          town.select_slot(0);
          if (!fan) continue;
          const Point at = town.GR_MAIN->position();
          const double across = shortfall(fan->left, fan->right, 0, game.metrics.FULL_W, lowest_x - at.x, -at.x);
          const double down = shortfall(fan->top, fan->bottom, top, bottom, lowest_y - at.y, -at.y);
          if (across > 0.5 || down > 0.5)
            out_of_reach.push_back(fmt::format("slot {} {} in state {}: {:.0f} across, {:.0f} down", row.id, name,
                                               static_cast<int>(state), across, down));
        }
      }
    }
    EXPECT_THAT(out_of_reach, testing::IsEmpty()) << screen.name;
  }
}

}  // namespace
}  // namespace brisolt
