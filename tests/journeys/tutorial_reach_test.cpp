/*
 * Checks that each control the tutorial points at can be found by name and lies wholly within the
 * screen, and that a control which should be hidden is reported as absent. The fixture signs a
 * beginner in, passes the town lessons and offers small helpers that scroll, open lists and boxes,
 * or alter the client's building records. The first test walks one table of cases in a single
 * running game, so what one case leaves open or built is what the next one starts from. The second
 * test puts the same lookup to controls whose scene is closed, whose building is idle or
 * unselected, or which lie beyond the edge.
 */
#include "core/state/config.h"
#include "drive/pupil.h"
#include "engine/scene/group.h"
#include "engine/scene/seen.h"
#include "panels/svc_down_panel.h"
#include "support/journey.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/view/svc_town.h"
#include "town/windows/svc_create_build.h"
#include "world/armies/svc_world_menu.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using enum BuildingState;

// The slots that the town's lessons build on, in the town that a new player is given.
constexpr int castle_slot = 1, barracks_slot = 6, military_center_slot = 9, guild_slot = 13, farm_slot = 21,
              event_center_slot = 25;

/// A new player in the town, where the tutorial finds its way to every control that it points at.
class TutorialReach : public Journey {
 protected:
  TutorialReach() : Journey({.start = Start::beginner}) {}
  // The lessons themselves would keep the player's hands off the town.
  void SetUp() override {
    Journey::SetUp();
    drive::pass_the_town_lessons(player);
  }

  svcTown& town() const { return game().SCENES.get<svcTown>(); }
  Config& config() const { return game().CONFIG; }
  Bounds screen() const { return {0, 0, game().metrics.FULL_W, game().metrics.FULL_H}; }

  void look_at(int slot) { town().teleport_town({.id = slot}); }
  // Scrolls before it selects, so that the buttons raised over the building are within the screen
  // when their bounds are read.
  void select(int slot) {
    look_at(slot);
    town().select_slot(slot);
  }
  /// The building list of the slot, as the lessons open it.
  void list_of(int slot) {
    // Cases in a row open the list for different slots, so the list left by the one before is
    // closed first.
    game().SCENES.hide(Scene::CREATE_BUILD);
    game().SCENES.show(&svcCreateBuild::show_wnd, slot);
  }
  /// What a building costs, as the lessons ask it: the kind of that row of the slot's list.
  void cost_of(int slot, std::size_t row) {
    // Works with or without a list or box left open by an earlier case. The rows are read from the
    // list's service while its window is hidden.
    game().SCENES.hide(Scene::CREATE_BUILD);
    game().SCENES.hide(Scene::MSG);
    auto& list = game().SCENES.get<svcCreateBuild>();
    // Rows count from 1, like the btn_build_N names, so row 3 is element 2. The element is copied,
    // and the copy is given the slot before the box is opened with it.
    auto chosen = list.get_list(slot).at(row - 1);
    chosen.slot = slot;
    list.show_buy(chosen);
  }
  /// Changes the client's record alone, and draws it.
  void pretend_work(int slot, BuildingState state, Seconds left) {
    // The slot must already hold a building, since the record is dereferenced at once.
    Building& record = *config().buildings.at_slot(slot);
    record.state = state;
    // The time flag is the moment at which the work ends, not its length: 3600 puts the end an
    // hour ahead, 0 puts it at the present moment.
    record.timeFlag = game().now() + left;
    town().refresh(slot);
    look_at(slot);
  }
  // Builds through the town's own call, then overwrites the new record as idle so that no building
  // time has to pass. The assertion leaves this helper before pretend_work would dereference a
  // record that never came.
  void raise(int slot, std::string_view kind) {
    game().libTOWN.create_build(slot, B2ID(kind));
    player.wait(100);
    ASSERT_TRUE(config().buildings.at_slot(slot)) << kind;
    pretend_work(slot, IDLE, 0);
  }
  void to_map() {
    player.tap_node("btn_map");
    player.wait(200);  // The button flashes first.
  }
};

TEST_F(TutorialReach, EveryControlThatTheLessonsPointAtIsFoundOnTheScreen) {
  struct Case {
    const char* control;
    Scene screen;
    std::string name;
    std::function<void()> arrange;
  };
  // The order matters. The yes label is sought in the box that the farm's cost has opened, the
  // empty slots come before anything is raised on them, and the switch to the map comes last
  // because it closes the town.
  const Case cases[] = {
      {"the avatar frame, under which the skip button lies", Scene::UP_PANEL, "avatar", [] {}},
      {"the bottom panel's map button", Scene::DOWN_PANEL, "btn_map", [] {}},
      {"the bottom panel's items button", Scene::DOWN_PANEL, "btn_items", [] {}},
      {"the special-task line", Scene::DOWN_PANEL, "special tasks",
       [&] {
         // The line is drawn from the special tasks in the config, so one is put there and the
         // panel is told to draw it again.
         config().tasks.special.task_list = {{.id = "build_hospital"}};
         game().SCENES.get<svcDownPanel>().refresh_active_task();
       }},
      {"the parade button", Scene::TOWN, "parade", [] {}},
      {"the farm's empty slot", Scene::TOWN, "slot_21", [&] { look_at(farm_slot); }},
      {"the guild's empty slot", Scene::TOWN, "slot_13", [&] { look_at(guild_slot); }},
      {"the military centre's empty slot", Scene::TOWN, "slot_9", [&] { look_at(military_center_slot); }},
      {"the barracks' empty slot", Scene::TOWN, "slot_6", [&] { look_at(barracks_slot); }},
      {"the hospital's empty slot", Scene::TOWN, "slot_8", [&] { look_at(8); }},
      {"the farm in the list of its slot", Scene::CREATE_BUILD, "btn_build_1", [&] { list_of(farm_slot); }},
      {"the guild in the list of its slot", Scene::CREATE_BUILD, "btn_build_3", [&] { list_of(guild_slot); }},
      {"the military centre in its list", Scene::CREATE_BUILD, "btn_build_4", [&] { list_of(military_center_slot); }},
      {"the barracks in its list", Scene::CREATE_BUILD, "btn_build_1", [&] { list_of(barracks_slot); }},
      {"the hospital in its list", Scene::CREATE_BUILD, "btn_build_2", [&] { list_of(8); }},
      {"the cost strip of a farm", Scene::MSG, "bg_res", [&] { cost_of(farm_slot, 1); }},
      {"the yes label of that box", Scene::MSG, "yes_label", [] {}},
      {"the build time of a guild", Scene::MSG, "time", [&] { cost_of(guild_slot, 3); }},
      {"the event centre's picture", Scene::TOWN, "build_25_img",
       [&] {
         // The cost box of the guild is still open from the case before and is closed before the
         // town is looked at.
         game().SCENES.hide(Scene::MSG);
         look_at(event_center_slot);
       }},
      {"the event centre's tasks button", Scene::TOWN, "build_25_t_up", [&] { select(event_center_slot); }},
      {"the castle's upgrade button", Scene::TOWN, "build_1_t_up", [&] { select(castle_slot); }},
      {"the gear of the castle's upgrade", Scene::TOWN, "gear_1", [&] { pretend_work(castle_slot, IN_UPGRADE, 3600); }},
      {"the barracks' recruiting button", Scene::TOWN, "build_6_t_middle",
       [&] {
         // Raised this late so that slots 9 and 6 are still empty for the cases above.
         raise(military_center_slot, kinds::militarycenter);
         raise(barracks_slot, kinds::barracks);
         select(barracks_slot);
       }},
      {"the gear of the barracks' recruits", Scene::TOWN, "gear_6",
       [&] { pretend_work(barracks_slot, IN_PRODUCES, 600); }},
      {"the barracks' collect button", Scene::TOWN, "build_6_collect",
       [&] { pretend_work(barracks_slot, END_PRODUCES, 0); }},
      {"the bottom panel's town button, on the map", Scene::DOWN_PANEL, "btn_town", [&] { to_map(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.control);
    each.arrange();
    const auto seen = game().SCENES.control_bounds(each.screen, each.name);
    // Ends the whole test at the first control that is missing, as the later cases build on the
    // state of the earlier ones.
    ASSERT_TRUE(seen) << each.name;
    EXPECT_GT(seen->width(), 0);
    EXPECT_GT(seen->height(), 0);
    // With the top left and the bottom right corner both inside, the whole rectangle is inside.
    EXPECT_TRUE(screen().contains({seen->left, seen->top}) && screen().contains({seen->right, seen->bottom}))
        << fmt::format("{}: {} {} {} {}", each.name, seen->left, seen->top, seen->right, seen->bottom);
  }

  // The ring's buttons are read through its own table, as the map chapters do: the map itself has nodes of those
  // names, its castles among them.
  const Point castle = config().world.my_castle->position();
  // The ring opens around the castle's position, so the map is brought there first for the buttons
  // to fall within the screen.
  game().SCENES.get<svcWorld>().teleport({.x = castle.x, .y = castle.y});
  player.wait(100);
  game().menuWORLD.show({.type = MenuType::army, .is_own = true, .object = {.pos = castle, .state = 10}});
  for (const char* button : {"info", "castle"}) {
    const auto seen = seen_bounds(game().menuWORLD.GUI.at(button));
    ASSERT_TRUE(seen) << button;
    EXPECT_TRUE(screen().contains({seen->left, seen->top}) && screen().contains({seen->right, seen->bottom}))
        << fmt::format("{}: {} {} {} {}", button, seen->left, seen->top, seen->right, seen->bottom);
  }
}

TEST_F(TutorialReach, AControlIsNothingWhileItIsNotToBeSeen) {
  const auto seen = [this](Scene screen, std::string_view name) { return game().SCENES.control_bounds(screen, name); };
  EXPECT_FALSE(seen(Scene::CREATE_BUILD, "btn_build_1")) << "the list is closed";
  EXPECT_FALSE(seen(Scene::MSG, "yes_label")) << "no box is open";
  EXPECT_FALSE(seen(Scene::TOWN, "build_1_t_up")) << "the castle is not selected";
  EXPECT_FALSE(seen(Scene::DOWN_PANEL, "btn_town")) << "the town shows the map button in its place";
  EXPECT_FALSE(seen(Scene::TOWN, "gear_1")) << "the castle is idle";

  look_at(castle_slot);
  // Guards the next line, which dereferences the result. Being found does not mean being in view:
  // bounds are given for a slot that is scrolled away, which is why the test above compares
  // corners with the screen as well.
  ASSERT_TRUE(seen(Scene::TOWN, "slot_21"));
  EXPECT_FALSE(seen(Scene::TOWN, "slot_21")->overlaps(screen())) << "found, but beyond the edge until scrolled to";

  to_map();
  EXPECT_FALSE(seen(Scene::TOWN, "parade")) << "the town is closed";
  EXPECT_FALSE(seen(Scene::DOWN_PANEL, "btn_map"));
  EXPECT_FALSE(seen(Scene::WORLD, "info")) << "no ring is open";
}

}  // namespace
}  // namespace brisolt
