#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/config.h"
#include "core/state/reference.h"
#include "engine/scene/group.h"
#include "engine/widgets/button.h"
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

constexpr Shape shapes[] = {
    {"phone", {1080, 1920}, {}}, {"tall phone", {1080, 2340}, {0, 132, 0, 102}}, {"tablet", {1536, 2048}, {}}};

constexpr BuildingState every_state[] = {BuildingState::IN_CONSTRUCTION, BuildingState::IN_PRODUCES,
                                         BuildingState::END_PRODUCES, BuildingState::IDLE};

/// Where the player may have left the town before tapping a building: the building by each side of the screen, as far
/// as the map's edges let it go.
struct Lookout {
  const char* name;
  double x, y;  ///< Where the building's middle stands, in shares of the screen.
};

constexpr Lookout lookouts[] = {
    {"by the left", 0.1, 0.5},
    {"by the right", 0.9, 0.5},
    {"by the top", 0.5, 0.12},
    {"by the bottom", 0.5, 0.85},
};

/// What a button must keep clear of, as the player sees it, and the place it must keep within.
struct Sight {
  Bounds screen;
  std::vector<std::pair<std::string, Bounds>> fixed;

  explicit Sight(Game& game) {
    const Metrics& at = game.metrics;
    screen = {at.SAFE_X, at.SAFE_Y, at.SAFE_X + at._W, at.SAFE_Y + at._H};
    screen.top = std::max(screen.top, game.SCENES.get<svcRes>().GR->screen_bounds().bottom);
    screen.bottom = std::min(screen.bottom, game.SCENES.get<svcDownPanel>().b_panel->screen_bounds().top);
    for (const char* name :
         {"queue_1", "queue_2", "army_1", "army_2", "army_3", "special tasks", "special task line", "chat"}) {
      if (const auto seen = game.SCENES.control_bounds(Scene::DOWN_PANEL, name)) fixed.emplace_back(name, *seen);
    }
    if (const auto parade = game.SCENES.control_bounds(Scene::TOWN, "parade")) fixed.emplace_back("parade", *parade);
  }

  /// What keeps a button out of reach, if anything.
  std::string fault(const Bounds& button) const {
    constexpr double slack = 0.5;
    std::string found;
    if (button.left < screen.left - slack) found += fmt::format(" {:.0f} past the left", screen.left - button.left);
    if (button.right > screen.right + slack)
      found += fmt::format(" {:.0f} past the right", button.right - screen.right);
    if (button.top < screen.top - slack) found += fmt::format(" {:.0f} under the top panel", screen.top - button.top);
    if (button.bottom > screen.bottom + slack)
      found += fmt::format(" {:.0f} under the bottom panel", button.bottom - screen.bottom);
    for (const auto& [name, control] : fixed) {
      const double across = std::min(button.right, control.right) - std::max(button.left, control.left);
      const double down = std::min(button.bottom, control.bottom) - std::max(button.top, control.top);
      if (across > slack && down > slack) found += " under " + name;
    }
    return found;
  }
};

// A player taps a building wherever it stands on the screen: its buttons come to rest whole on it, clear of the
// panels, of the safe area's edges and of the controls that stand over the town, as the map moves just so far. So it
// is for whatever buttons a selection shows, on whichever slot the building stands and in whichever state.
class TownReach : public testing::TestWithParam<Shape> {};

TEST_P(TownReach, ASelectedBuildingsButtonsComeToRestWhollyOnTheScreenClearOfThePanels) {
  constexpr ButtonPlace fan[] = {ButtonPlace::up, ButtonPlace::middle, ButtonPlace::down, ButtonPlace::delete_};
  const Shape& screen = GetParam();
  drive::Driver driver;
  Client& player = driver.add_client({.size = screen.size, .safe_area = screen.safe_area});
  player.sign_in();
  Game& game = player.game();
  auto& town = game.SCENES.get<svcTown>();
  const Sight sight(game);
  // The map's corners, as far as it pans: a scroll to a slot by the edge stops there.
  town.teleport_town({.id = 3});
  const double lowest_x = town.GR_MAIN->x();
  town.teleport_town({.id = 24});
  const double lowest_y = town.GR_MAIN->y();

  std::vector<std::string> out_of_reach;
  int seen = 0;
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
        town.select_slot(0);
        town.refresh(row.id);
        for (const Lookout& lookout : lookouts) {
          town.select_slot(0);
          const TownBuilding* building = town.BUILDS.get(row.id);
          if (!building) break;
          const Point middle = building->img->screen_bounds().center();
          const Point goal{game.metrics.FULL_W * lookout.x, game.metrics.FULL_H * lookout.y};
          const Point at = town.GR_MAIN->position() + goal - middle;
          town.GR_MAIN->set_position({std::clamp(at.x, lowest_x, 0.0), std::clamp(at.y, lowest_y, 0.0)});
          town.select_slot(row.id);
          player.wait(320);  // The town moves in 300 ms.
          // A building whose work the wait has seen end is drawn anew.
          building = town.BUILDS.get(row.id);
          for (const ButtonPlace place : fan) {
            if (!building) break;
            const Handle<Button> button = building->button(place);
            if (!button || !button->shown()) continue;
            ++seen;
            if (const std::string fault = sight.fault(button->screen_bounds()); !fault.empty())
              out_of_reach.push_back(fmt::format("slot {} {} in state {} {}: {}{}", row.id, name,
                                                 static_cast<int>(state), lookout.name, button->name(), fault));
          }
        }
      }
    }
  }
  EXPECT_GT(seen, 1000);
  EXPECT_THAT(out_of_reach, testing::IsEmpty());
}

// Each shape by itself, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Shapes, TownReach, testing::ValuesIn(shapes), [](const auto& shape) {
  std::string name = shape.param.name;
  std::ranges::replace(name, ' ', '_');
  return name;
});

}  // namespace
}  // namespace brisolt
