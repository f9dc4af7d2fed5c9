/*
 * Holds the town's hand-written tables to what their readers rely on: buttons and animations by
 * building state, crop growth, looks by level, decorations and the routes of the townsfolk. The
 * tables are read through their own lookup functions and compared with samples, or walked from end
 * to end for rules that must hold throughout. Fixed totals guard against entries that get lost,
 * which a loop over what remains would not notice.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/animations/animations.h"
#include "town/rules/building_drawing.h"
#include "town/rules/level_override.h"
#include "town/rules/town_decorations.h"
#include "town/rules/townsfolk_routes.h"

namespace brisolt {
namespace {

using testing::UnorderedElementsAreArray;

TEST(BuildingTables, OfferTheButtonsAndAnimationsOfEachState) {
  using enum BuildingEvent;
  // The order of buttons and sprites is free, but their number is not: the castle's three flags
  // must be there three times. The garden in state 3 has a view that is empty, which is different
  // from having none.
  const struct {
    const char* kind;
    int state;
    std::vector<BuildingEvent> events;
    std::vector<std::string> sprites;
  } cases[] = {
      {"castle", 10, {upgrade_build, info_build}, {"flag", "flag", "flag"}},
      {"castle", 2, {info_build}, {"hammer"}},
      {"stables", 10, {upgrade_build, recruiting_build, info_build, delete_build}, {"flag"}},
      {"stables", 3, {recruiting_build, info_build}, {"flag", "stables", "stables"}},
      {"butts", 4, {recruiting_build, info_build, collect_build}, {"flag", "archery"}},
      {"foundry", 4, {info_build, collect_build}, {"pipe_smoke_2", "pipe_smoke_2", "foundry_smoke"}},
      {"weaving_workshop", 10, {upgrade_build, producing_build, info_build, delete_build}, {"work_zzz"}},
      {"weaving_workshop", 3, {info_build}, {"window_light", "weaving"}},
      {"weaving_workshop", 4, {info_build, collect_build}, {"weaving"}},
      {"food_farm", 4, {upgrade_build, info_build, delete_build}, {"food_farm_vint"}},
      {"tavern", 1, {tavern_build, info_build}, {"exclamation_mark"}},
      {"mysticalgarden", 3, {}, {}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.kind) + " in state " + std::to_string(one.state));
    // Both lookups give pointers, so a case may name just those kinds and states that the table
    // has.
    const StateView& view = *find_building_drawing(one.kind)->view(BuildingState{one.state}, 1);
    std::vector<BuildingEvent> events;
    std::vector<std::string> sprites;
    for (const auto& [place, button] : view.buttons) events.push_back(button.event);
    for (const BuildingAnimation& animation : view.animations) sprites.push_back(animation.sprite);
    EXPECT_THAT(events, UnorderedElementsAreArray(one.events));
    EXPECT_THAT(sprites, UnorderedElementsAreArray(one.sprites));
  }
  // A state that a kind never enters, and a kind that does not exist, both answer with null, so
  // callers have to test before they read.
  EXPECT_EQ(find_building_drawing("castle")->view(BuildingState::IN_PRODUCES, 1), nullptr);
  EXPECT_EQ(find_building_drawing("palace"), nullptr);
}

TEST(BuildingTables, NameOnlyKnownAnimations) {
  // Stops the test if the table is short, because the loops would pass over an empty one without a
  // single check.
  ASSERT_EQ(db_builds().size(), 19u);
  for (const auto& [kind, table] : db_builds()) {
    for (const auto& [state, view] : table.views) {
      // Tables leave out the "town." with which the animation is registered, so the prefix has to
      // be put on before the search.
      for (const auto& one : view.animations) EXPECT_TRUE(find_animation("town." + one.sprite)) << one.sprite;
    }
  }
}

TEST(BuildingTables, CropsGrowByQuarters) {
  const Automation& cycle = *find_building_drawing("cotton_farm")->automation;
  // A quarter lasts 30 seconds, and before the first is over there is no picture at all. At 119
  // seconds three quarters are complete, and from 120 on the crop stays at 100.
  EXPECT_EQ(cycle.growth_picture(29), nullptr);
  for (const auto& [elapsed, procent] : {std::pair{30, 25}, {119, 75}, {120, 100}, {500, 100}}) {
    EXPECT_EQ(cycle.growth_picture(elapsed)->procent, procent) << elapsed;
  }
}

TEST(LevelOverride, TakesTheHighestLevelReached) {
  // The higher level is listed first on purpose: at level 28 both are reached, and taking the last
  // match in the list would give "hall". A level counts from the very one it names, as 5 shows.
  const StateView view{.file = "hut",
                       .levels = {{.file = "palace", .from_level = 20}, {.file = "hall", .from_level = 5}}};
  EXPECT_EQ(at_level(view, 4).file, "hut");
  EXPECT_EQ(at_level(view, 5).file, "hall");
  EXPECT_EQ(at_level(view, 28).file, "palace");
}

TEST(TownDecorations, ComeLayerByLayer) {
  const std::vector<Decoration> decorations = town_decorations(1);
  EXPECT_EQ(decorations.size(), 28u);
  // Neighbours may share a zindex; it just must never fall from one entry to the next.
  EXPECT_TRUE(std::ranges::is_sorted(decorations, {}, &Decoration::zindex));
}

TEST(TownsfolkRoutes, PauseOnTheirWayAndTurnAtBothEnds) {
  std::size_t points = 0;
  for (const NpcRoute& route : townsfolk_routes()) {
    points += route.way.size();
    int turns = 0;
    for (const CheckPoint& check : route.check_point) {
      const bool turn = check.type == CheckAction::reverse;
      turns += turn;
      // A turn is placed at or past the number of points, as at 4 on a way of four, whose indices
      // end at 3. Other check points must name a real point, so both directions are checked at
      // once.
      EXPECT_EQ(check.point >= static_cast<int>(route.way.size()), turn);
    }
    EXPECT_EQ(turns, 2);
  }
  EXPECT_EQ(townsfolk_routes().size(), 24u);
  EXPECT_EQ(points, 397u);
}

}  // namespace
}  // namespace brisolt
