/*
 * Walks townsfolk along their routes one leg at a time, with no scene or clock: a Walker is asked
 * for legs until it has none left or enough have been seen. A short made-up route fixes the exact
 * order of animations and pauses, and the real routes are then held to rules that any of them must
 * keep. The random source has a fixed seed, so a run can be repeated.
 */
#include "town/rules/walker.h"

#include <gmock/gmock.h>

#include "data/animations/animations.h"
#include "engine/base/random.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

TEST(Walker, FacesHisWayAndPausesOnlyInTheDirectionOfTheCheckPoint) {
  Random random(1);
  Walker walker({.kind = NpcKind::peasant,
                 .way = {{{0, 0}}, {{0, 10}}, {{10, 10}}, {{20, 0}}},
                 .check_point = {{.point = 3, .type = CheckAction::work, .seconds = 12},
                                 {.point = 4},
                                 {.point = 4, .type = CheckAction::remove, .reverse = true}}},
                random);

  std::vector<std::tuple<std::string, bool, Millis>> legs;
  while (const auto leg = walker.next_leg(random)) legs.emplace_back(leg->animation, leg->mirrored, leg->pause_time);
  // The third leg, toward index 3, is the work, 12 seconds given in milliseconds. Index 4 is past
  // the end and turns him. The way back skips the work, which is not marked reverse, and ends at
  // the removal, which is.
  EXPECT_THAT(
      legs, ElementsAre(std::tuple("town_npc.peasant.180", false, 0), std::tuple("town_npc.peasant.90", false, 0),
                        std::tuple("town_npc.peasant.work", false, 12'000), std::tuple("town_npc.peasant.135", true, 0),
                        std::tuple("town_npc.peasant.90", true, 0), std::tuple("town_npc.peasant.0", false, 0)));
}

TEST(Walker, EveryRouteGoesOnForEverWithoutAJump) {
  Random random(2);
  for (const NpcRoute& route : townsfolk_routes()) {
    Walker walker(route, random);
    TownPoint at = route.way.front().pos;
    bool grazed = false;
    for (int step = 0; step < 250; ++step) {
      const auto leg = walker.next_leg(random);
      ASSERT_TRUE(leg);
      // A leg has to begin where the last one ended, or the figure would jump on screen.
      ASSERT_EQ(leg->from, at);
      ASSERT_TRUE(find_animation(leg->animation)) << leg->animation;
      grazed = grazed || (leg->pause == CheckAction::feed && leg->to == leg->from);
      at = leg->to;
    }
    // Holds both ways: a cow must graze on the spot within 250 legs, and nobody else may.
    EXPECT_EQ(grazed, walker.is_cow());
  }
}

}  // namespace
}  // namespace brisolt
