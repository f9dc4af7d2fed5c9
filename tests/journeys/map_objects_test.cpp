/*
 * Feeds the world map with staged pushes of records and checks what is drawn, moved, kept or
 * removed. A push replaces the one before it, so an object is dropped by leaving its record out,
 * and what happens often depends on the order of two or three pushes. Taps on the map go through
 * the ring menu, which can follow an army. Several tests turn on time, as objects walk between
 * pushes and fade when no more come.
 */
#include <fmt/format.h>

#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "drive/staged_map.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "panels/svc_down_panel.h"
#include "support/journey.h"
#include "ui/kit/svc_animation.h"
#include "world/armies/svc_world_menu.h"
#include "world/objects/lib_world_tick.h"
#include "world/objects/map_look.h"
#include "world/objects/svc_world_draw.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::IsEmpty;
using enum ObjectKind;

// The place of a record unless a test gives another, in map units that the staged map turns into
// real coordinates.
constexpr Point here{0, 0};
// The fields of a record drawn as ancient ruin 1. Tests also push it alone to make a push that is
// not empty yet lacks everything else.
constexpr auto ruin = R"("a":1,"b":60)";

class MapObjects : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    // The staged map is built on the player, so the base class has to be set up first.
    map.emplace(player);
  }

  /// A push of these records alone, all at one place.
  void push(const std::vector<std::string>& records, Point place = here) {
    // Without clearing, records of the earlier push would come along and nothing could ever be
    // missing from one.
    map->clear();
    for (const std::string& fields : records) map->add(place, fields);
    map->push();
  }
  // The handle is empty when nothing is drawn, so tests use it as a yes or no.
  Handle<Group> drawn(ObjectKind kind, Id id) const { return game().drawWORLD.group_of(kind, id); }
  svcWorld& world() const { return game().SCENES.get<svcWorld>(); }
  // Army 900 in the given state, bound for a point 500 to the right.
  std::string march(int state) const {
    return fmt::format(R"("a":900,"b":10,"g":{},"e":{},"f":{{"x":1,"y":0}})", state, map->point({500, 0}));
  }

  std::optional<drive::StagedMap> map;
};

TEST_F(MapObjects, WhatAPushLacksOrCarriesTooFarAwayGoesButAnEmptyPushRemovesNothing) {
  push({ruin, R"("a":1,"b":90)", R"("a":1,"b":20,"n":9)", R"("a":1,"b":1)", R"("b":100,"o":12,"u":1)"});
  EXPECT_TRUE(drawn(ancient_ruin, 1));
  EXPECT_TRUE(drawn(city, 1));

  // An empty push says nothing about what is gone, so the city stays. The next push holds the ruin
  // and lacks the city, and that removes it.
  push({});
  EXPECT_TRUE(drawn(city, 1));

  // The furthest distance still drawn is 1620. One unit more, below, and the ruin goes although
  // the push carries it.
  push({ruin}, {1620, 0});
  EXPECT_TRUE(drawn(ancient_ruin, 1));
  EXPECT_FALSE(drawn(city, 1));
  EXPECT_FALSE(player.shows_picture("animations/battle/army/pvp_sheet.png"));

  push({ruin}, {1621, 0});
  EXPECT_FALSE(drawn(ancient_ruin, 1));
}

TEST_F(MapObjects, ACastleThatMovesIsGoneForOnePush) {
  const std::string castle = R"("a":5,"b":1,"ef":101)";
  push({castle});
  // The first push with a new place takes the castle and its effect away, and only the second
  // draws it there.
  push({castle}, {100, 0});
  EXPECT_FALSE(drawn(city, 5));
  EXPECT_FALSE(player.shows_picture("building/effects/effect101.png"));

  push({castle}, {100, 0});
  EXPECT_EQ(drawn(city, 5)->position(), world().global_pos() + (Point{100, 0}));
}

TEST_F(MapObjects, AChangeOfSkinGivesTheCastleTheSkinsSize) {
  const auto castle_in = [this](int skin, Id id = 5) {
    push({fmt::format(R"("a":{},"b":1,"h":4,"sk":{})", id, skin)});
    const auto castle = drawn(city, id)->find("castle").as<Image>();
    return std::pair(castle->picture(), Size{castle->shown_width(), castle->shown_height()});
  };
  const auto cells = [](double width, double height) { return Size{width * cell_w, height * cell_w}; };

  // The size of castle 5 as first drawn without a skin, for the comparison at the end.
  const Size own = castle_in(0).second;
  // The order of the steps matters. Skin 0 gives a full cell after skin 3 but 0.8 of a cell after
  // skin 12, since the size also depends on the skin that the castle leaves.
  const std::pair<int, std::pair<std::string, Size>> steps[] = {
      {3, {"building/castles/skin3.png", cells(0.66, 0.43)}}, {0, {"building/castles/4.png", cells(1, 1)}},
      {6, {"building/castles/skin6.png", cells(0.94, 0.94)}}, {9, {"building/castles/4.png", cells(0.8, 0.8)}},
      {12, {"building/castles/4.png", cells(0.8, 0.8)}},      {0, {"building/castles/4.png", cells(0.8, 0.8)}}};
  for (const auto& [skin, look] : steps) {
    const auto [picture, size] = castle_in(skin);
    EXPECT_EQ(picture, look.first) << skin;
    EXPECT_NEAR(size.width, look.second.width, 1e-9) << skin;
    EXPECT_NEAR(size.height, look.second.height, 1e-9) << skin;
  }
  // Castle 6 is first drawn with skin 9 already on. Nothing has changed for it, so it keeps the
  // size that castle 5 had at first, not the 0.8 of a cell.
  EXPECT_EQ(castle_in(9, 6).second, own);
}

TEST_F(MapObjects, AFormerAllyCanBeAttacked) {
  for (const auto& [record, order] :
       {std::pair(R"("a":900,"b":1)", "moveToAttackCity"), {R"("a":900,"b":10,"g":10)", "moveToAttack"}}) {
    // The object is drawn as an ally's first and then pushed again without the alliance. The menu
    // must go by the second record, or it would offer no attack.
    push({fmt::format(R"({},"c":77,"j":{})", record, game().CONFIG.user_info.profile.alliance)});
    push({fmt::format(R"({},"c":77,"j":0)", record)});
    player.tap(map->on_screen(here));
    player.tap_node("attack");
    EXPECT_THAT(player.sent(), Contains(order));
  }
}

TEST_F(MapObjects, EffectsAndHolderMarkersFollowEveryPush) {
  const Profile& me = game().CONFIG.user_info.profile;
  // Effects 150 and 100 share one picture, effect200.png. The mine's marker is yellow for a holder
  // in the player's alliance, red for a stranger and blue for the player.
  const std::pair<std::string, const char*> steps[] = {
      {R"("b":1,"ef":103)", "building/effects/effect103.png"},
      {R"("b":1,"ef":150)", "building/effects/effect200.png"},
      {R"("b":1,"ef":100)", "building/effects/effect200.png"},
      {fmt::format(R"("b":20,"n":1,"c":900,"j":{})", me.alliance), "markers/marker_yellow.png"},
      {R"("b":20,"n":1,"c":901)", "markers/marker_red.png"},
      {fmt::format(R"("b":20,"n":1,"c":{},"j":{})", me.userId, me.alliance), "markers/marker_blue.png"},
  };
  for (const auto& [record, picture] : steps) {
    push({record});
    EXPECT_TRUE(player.shows_picture(picture)) << record;
  }
  // The pin of a held mine carries its kind's emblem as well as the holder's colour.
  EXPECT_TRUE(player.shows_picture("markers/mine_sawmill.png"));
  push({R"("b":20,"n":1,"c":0)"});
  EXPECT_FALSE(player.shows_picture("markers/mine_sawmill.png"));
}

TEST_F(MapObjects, OnlyAMonsterThatLosesItsPointerEndsTheHints) {
  // A reference, so the assignments below change the panel's own task.
  auto& task = game().SCENES.get<svcDownPanel>().active_task.id;
  // Stands in for the tutorial's hints and runs for a minute, far longer than the test, so it
  // cannot end by itself.
  const Tween hint = game().session.animate({.time = 60'000, .tag = "anim_zone_tutorial"});
  const std::string monster = R"("a":-1,"b":10,"n":4,"h":1)";
  push({monster});
  push({monster});
  EXPECT_TRUE(hint.running());

  // Takes the monster off the map, so it is drawn afresh once the task names it.
  push({ruin});
  task = "kill_npc_1";
  push({monster});
  EXPECT_TRUE(drawn(mob, -1)->find("task_ring"));
  task = "other";
  push({monster});
  EXPECT_FALSE(drawn(mob, -1)->find("task_ring"));
}

TEST_F(MapObjects, ABossShowsItsLossOnceAndAnEmptyBarWithoutAFullHealth) {
  const auto boss = [](int health, int full) {
    return fmt::format(R"("a":-1,"b":10,"n":101,"hp":{},"mh":{})", health, full);
  };
  push({boss(900, 900)});
  // Measured at full health, as the measure for the half bar at 450 of 900.
  const double full_width = drawn(mob, -1)->find("health")->width();
  push({boss(600, 900)});
  // The first loss, 900 - 600, is shown as "- 300". The second, 600 - 450, must not add a "- 150".
  push({boss(450, 900)});
  EXPECT_TRUE(player.shows("- 300"));
  EXPECT_FALSE(player.shows("- 150"));
  EXPECT_DOUBLE_EQ(drawn(mob, -1)->find("health")->width(), full_width / 2);

  // A full health of 0 must give an empty bar and not a division by zero.
  push({boss(450, 0)});
  EXPECT_EQ(drawn(mob, -1)->find("health")->width(), 0);
}

TEST_F(MapObjects, ABossShowsItsLossWithTheSignBeforeTheFigureInPersianToo) {
  game().set_language(Language::far);
  push({R"("a":-1,"b":10,"n":101,"hp":900,"mh":900)"});
  push({R"("a":-1,"b":10,"n":101,"hp":600,"mh":900)"});
  EXPECT_TRUE(player.shows("- 300"));
  EXPECT_FALSE(player.shows("300 -"));
}

TEST_F(MapObjects, TheRingRidesWithAFollowedArmyUntilItLeavesThePush) {
  push({march(0)});
  player.tap(map->on_screen(here));
  // Held from before the moves, so the end of this very ring can be seen later.
  const Handle<Group> ring = game().menuWORLD.GR;
  const Point start = drawn(army, 900)->position();

  // The army glides to its new place. After 400 ms it has covered about half of the 100 units,
  // which the tolerance of 10 allows for.
  push({march(0)}, {100, 0});
  player.wait(400);
  EXPECT_NEAR(drawn(army, 900)->x() - start.x, 50, 10);
  push({march(15)}, {200, 0});
  player.wait(2000);
  EXPECT_EQ(ring->parent(), drawn(army, 900));
  // The map has moved along with the army by the whole 200 units.
  EXPECT_EQ(world().global_pos().x, start.x + 200);

  push({ruin});
  EXPECT_FALSE(world().TRACKING_OBJ);
  EXPECT_FALSE(ring);
  EXPECT_FALSE(world().GR->find("way"));
}

TEST_F(MapObjects, ARingComesBackWithItsRebelsUnlessItWasClosed) {
  const auto rebels = [](int state) {
    return fmt::format(R"("a":900,"b":16,"g":{},"f":{{"x":1,"y":0}},"z":4)", state);
  };
  // Without pushes the rebels are gone after 1200 ms, and then the same record brings them back.
  const auto push_after_the_walk = [&] {
    player.wait(1200);
    ASSERT_FALSE(drawn(npc_army, 900));
    push({rebels(-12)});
  };
  push({rebels(-12)});
  player.tap(map->on_screen(here));
  push_after_the_walk();
  ASSERT_TRUE(game().menuWORLD.showed());
  EXPECT_EQ(game().menuWORLD.GR->parent(), drawn(npc_army, 900));

  // The order closes the ring, so the return of the rebels must not open it again.
  player.tap_node("attack");
  push_after_the_walk();
  EXPECT_FALSE(game().menuWORLD.showed());

  // Closing the ring did not end the following. The state pushed next does.
  ASSERT_TRUE(world().TRACKING_OBJ);
  push({rebels(-40)});
  EXPECT_FALSE(world().TRACKING_OBJ);
}

TEST_F(MapObjects, AMarchingArmyFollowsThePlayersRecords) {
  auto& arms = game().CONFIG.arms;
  const Id first = arms.selected()->id;
  push({march(0)});
  EXPECT_FALSE(drawn(army, 900)->find("army_selection"));

  // The army on the map becomes the player's selected one by its id alone, and the next push has
  // to notice it.
  arms.selected()->id = 900;
  push({march(0)});
  EXPECT_TRUE(drawn(army, 900)->find("army_selection"));
  EXPECT_FALSE(player.shows_picture("markers/dot.png"));

  arms.list.push_back({.id = first});
  // Positions count from 1, so the size of the list selects the army just added, and 900 is no
  // longer the selected one.
  arms.select = static_cast<int>(arms.list.size());
  push({march(0)});
  EXPECT_FALSE(drawn(army, 900)->find("army_selection"));
}

TEST_F(MapObjects, ASiegeKeepsItsAttackerWhileThePlayerLooksElsewhere) {
  push({march(15)});
  // Drops army 900 from the map before the siege names it, so its side of the battle has to come
  // from what the earlier record left behind.
  push({ruin});
  push({R"("a":7,"b":1)", R"("b":101,"o":900,"u":7)"});
  EXPECT_TRUE(player.shows_picture(sheet_of(*find_animation("battle.army.a90")).picture));
}

TEST_F(MapObjects, ALogoutInTheMiddleOfAPushLeavesNothingBehind) {
  push({march(3), R"("a":7,"b":1,"s":1,"ef":101)"});
  player.tap(map->on_screen(here));
  const std::string late = fmt::format(R"({{"data":[{{"a":55,"b":60,"d":{}}}]}})", map->point(here));
  // Handed straight to the map's tick, with the logout started right after it, so the records are
  // still waiting to be drawn when the game is left.
  game().libWTICK.check({.json = Json::parse(late)});
  game().libEXIT.start({});
  // Long enough for anything still scheduled to show itself, such as the ruin of the late push.
  player.wait(5000);
  EXPECT_FALSE(drawn(ancient_ruin, 55));
  EXPECT_FALSE(game().menuWORLD.showed());
  EXPECT_FALSE(world().TRACKING_OBJ);
}

TEST_F(MapObjects, AnArmyOnItsWayHomeFadesWithItsLineWhenThePushesStop) {
  push({march(3)});
  player.wait(1000);
  push({march(3)}, {50, 0});
  // Half a second after the last push the army and its line are still whole. A second later, 1500
  // ms after that push, both have to be gone.
  player.wait(500);
  EXPECT_EQ(drawn(army, 900)->alpha(), 1);
  ASSERT_TRUE(world().GR->find("way"));

  player.wait(1000);
  EXPECT_FALSE(drawn(army, 900));
  EXPECT_FALSE(world().GR->find("way"));
}

TEST_F(MapObjects, RebelsWalkOnByThemselvesForFiftySeconds) {
  const std::string rebels = R"("a":900,"b":16,"g":-2,"f":{"x":1,"y":0},"z":4)";
  push({rebels});
  const double start = drawn(npc_army, 900)->x();
  // Every push repeats the same place, so any shift is the rebels' own walk. They are 100 units on
  // after 25 rounds and back near the start after 52. The waits of 900 ms stay below the pause
  // after which rebels vanish.
  for (int second = 0; second < 52; ++second) {
    if (second == 25) {
      EXPECT_NEAR(drawn(npc_army, 900)->x() - start, 100, 2);
    }
    player.wait(900);
    push({rebels});
  }
  EXPECT_NEAR(drawn(npc_army, 900)->x(), start, 10);
}

TEST_F(MapObjects, ALairGoesThroughItsSiege) {
  const auto lair = [](int state, Seconds end) {
    return fmt::format(R"("a":1,"b":40,"g":{},"ca":{},"al":"WOLF","fl":"0108030E04")", state, end);
  };
  push({lair(40, 0)});
  // The kind is written in full because the lambda above hides the enumerator of the same name.
  EXPECT_FALSE(drawn(ObjectKind::lair, 1));

  // The end lies five seconds back, and the clock has to stop at "00:00" instead of running below
  // zero.
  push({lair(20, game().now() - 5)});
  // State 40 drew nothing at the start, but a lair that is already on the map keeps its clock
  // through it.
  push({lair(40, 0)});
  EXPECT_TRUE(player.shows("00:00"));

  // The clock gives way to the tag of the holder, and state 10 below takes the tag away again.
  push({lair(30, 0)});
  EXPECT_FALSE(player.shows("00:00"));
  EXPECT_TRUE(player.shows("(WOLF)"));

  push({lair(10, 0)});
  EXPECT_FALSE(player.shows("(WOLF)"));
}

TEST_F(MapObjects, ATapGoesToTheFirstKindInOrderAndAScenicFortSwallowsIt) {
  push({R"("a":200000,"b":70)"});
  player.tap(map->on_screen(here));
  EXPECT_FALSE(game().menuWORLD.showed());

  // The fort comes first in the push, yet the tap reaches the mine, so the order of kinds decides
  // and not that of the records.
  push({R"("a":200000,"b":70)", R"("a":3,"b":20,"n":1,"nn":4321)"});
  player.tap(map->on_screen(here));
  EXPECT_TRUE(player.shows("4321"));
}

TEST_F(MapObjects, OddRecordsAreDrawnWithWhatThereIs) {
  // Levels and numbers out of range, a march without a destination and sieges of objects that are
  // not on the map, all in one push.
  push({R"("a":1,"b":1,"h":99,"sk":9)", R"("a":-1,"b":10,"n":500,"h":-3)", R"("a":900,"b":10,"g":0)",
        R"("a":901,"b":16,"g":-12,"m":2000000000,"h":999)", R"("b":100,"n":0)", R"("b":101,"o":5,"u":1)"});
  EXPECT_TRUE(drawn(army, 900));
  EXPECT_FALSE(world().GR->find("way"));
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(MapObjects, AbsurdValuesLeaveTheMapUsable) {
  // A number far beyond any integer type, the lowest 64-bit integer, and 2^53 - 1, up to which a
  // double holds every integer exactly.
  for (const char* huge : {"1e300", "-9223372036854775808", "9007199254740991"}) {
    // Placeholder 0 is the number and 1 a text of 5000 letters. These fields are appended to every
    // record below.
    const std::string fields = fmt::format(
        R"("i":"{1}","al":"{1}","fl":"{1}","e":{{"x":{0},"y":{0}}},"f":{{"x":{0},"y":1}},"z":{0},"k":{0},"h":{0},)"
        R"("ca":{0},"fr":{0},"hp":{0},"mh":1,"nn":{0},"ef":{0},"sk":{0})",
        huge, std::string(5000, 'W'));
    std::vector<std::string> records;
    for (const char* object : {R"("a":1,"b":1)", R"("a":900,"b":10,"g":0)", R"("a":901,"b":16,"g":-2)",
                               R"("a":-1,"b":10,"n":101)", R"("a":1,"b":30,"n":1)", R"("a":1,"b":40,"g":20)"}) {
      records.push_back(fmt::format("{},{}", object, fields));
    }
    push(records);
    player.tap(map->on_screen(here));
    EXPECT_TRUE(game().menuWORLD.showed()) << huge;
    // Closed after each round, so that showed() in the next one can only come from that round's
    // tap.
    game().menuWORLD.hide();
  }
  EXPECT_THAT(player.missing(), IsEmpty());
}

}  // namespace
}  // namespace brisolt
