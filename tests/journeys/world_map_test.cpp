/*
 * Drives the world map through gestures, jumps, dialogs and server pushes, and compares what is
 * drawn with what was asked of the server. Each test starts with the map open, then reads the
 * view's position, the tiles, the named nodes and the scrollTo requests. Reading the sent requests
 * also empties the record, so a bare player.sent() before an action discards the older ones and
 * lets the test state exactly which zones that action asked for. The last fixture repeats part of
 * this with lazy loading and winter pictures switched on.
 */
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/wheel_pinch.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "support/journey.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_menu.h"
#include "world/objects/svc_world_draw.h"
#include "world/rules/lib_world.h"
#include "world/rules/unik_builds.h"
#include "world/view/svc_world.h"
#include "world/view/svc_world_pos_control.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of a screen of 1080 by 1920.
constexpr Point middle{540, 960};
// The tiles of one full window, 1005 in all. The number is odd, so element 502 of the sorted tiles
// is the middle one.
constexpr int whole_window = 15 * 67;

class WorldMap : public Journey {
 protected:
  using Journey::Journey;

  void SetUp() override {
    Journey::SetUp();
    open_map();
  }

  void open_map() { player.tap_picture("interface/btn_map.png"); }
  svcWorld& map() const { return game().SCENES.get<svcWorld>(); }
  Point castle() const { return game().CONFIG.world.my_castle->position(); }
  bool shows_node(std::string_view name) const {
    return drive::spot(game().engine.stage, drive::Label::name, name).has_value();
  }

  /// The centres of the zones that were asked for since the last look.
  std::vector<Point> zones() {
    std::vector<Point> centres;
    for (const drive::Sent& sent : player.sent()) {
      if (sent == "scrollTo") centres.push_back({std::stod(*sent.field("x")), std::stod(*sent.field("y"))});
    }
    return centres;
  }

  /// Back to front.
  std::vector<Handle<>> tiles() const {
    // Tiles hang in row groups, so two levels are flattened, in the order in which they are drawn.
    std::vector<Handle<>> all;
    for (const Handle<>& row : map().GR->find("tiles").as<Group>()->children()) {
      std::ranges::copy(row.as<Group>()->children(), std::back_inserter(all));
    }
    return all;
  }

  void expect_tiles_around_the_view() const {
    const auto all = tiles();
    ASSERT_EQ(all.size(), whole_window);
    // Tiles must be ordered by y and then by x. The check of the middle tile below relies on this
    // order too.
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, [](const Handle<>& tile) { return std::pair(tile->y(), tile->x()); }));
    EXPECT_LT(distance(all[all.size() / 2]->position(), map().global_pos()), AREA.width);
  }

  // Feeds a raw touch to the engine, for gestures with several fingers or a cancelled touch.
  void finger(TouchPhase phase, int number, Point position) { game().engine.input.touch(phase, number, position); }
};

TEST_F(WorldMap, ADragLeavesHomeAndTheArrowLeadsBack) {
  const MyCastle home = *game().CONFIG.world.my_castle;
  // Looks the castle up afresh at each call, since its group goes away and comes back during the
  // test.
  const auto drawn_castle = [&] { return game().drawWORLD.group_of(ObjectKind::city, home.id); };
  player.wait_for_text(home.name);
  EXPECT_TRUE(drawn_castle()->screen_bounds().contains(middle));
  EXPECT_FALSE(shows_node("home_arrow"));
  std::vector<Handle<>> old_objects;
  // Keeps handles to the objects of every layer beside the castle's. A handle turns false once its
  // object is gone, which shows later that nothing from the old zone was left behind.
  for (const Handle<>& layer : drawn_castle()->parent()->parent()->children()) {
    std::ranges::copy(layer.as<Group>()->children(), std::back_inserter(old_objects));
  }
  EXPECT_GT(old_objects.size(), 10);

  // Each drag moves the map by 700 on both axes, so seven make 4900 on the screen, or 4900 divided
  // by the zoom in the world.
  for (int count = 0; count < 7; ++count) player.drag({200, 600}, {900, 1300});
  player.wait(2000);

  EXPECT_FALSE(drawn_castle());
  EXPECT_THAT(old_objects, testing::Each(testing::IsFalse()));
  const Point far_away = castle() - Point{4900, 4900} / map().cur_zoom();
  EXPECT_LT(distance(map().global_pos(), far_away), 2);
  EXPECT_EQ(zones().back(), map().global_pos());
  expect_tiles_around_the_view();
  // At a zoom of 1 the way home is 4900 times the root of two, about 6930, which is shown as 6.9
  // km.
  EXPECT_TRUE(player.shows("6.9 km"));

  player.tap_node("home_arrow");

  // The look at the zones above emptied the record, so this proves that the arrow asked for one
  // zone, the castle's.
  EXPECT_THAT(zones(), ElementsAre(castle()));
  expect_tiles_around_the_view();
  EXPECT_FALSE(shows_node("home_arrow"));
  player.wait_for_text(home.name);
  EXPECT_TRUE(drawn_castle()->screen_bounds().contains(middle));
}

TEST_F(WorldMap, FortsAndBigMinesStandAtTheirCells) {
  map().go_to_cell(ar_mining[0].x, ar_mining[0].y);
  player.wait_for_text(game().TEXTS("big_build.big_sh_1"));

  map().go_to_cell(ar_fort[0].x, ar_fort[0].y);
  player.wait(2000);
  EXPECT_TRUE(player.shows_picture("building/castles/fort.png"));
  player.tap(middle);
  EXPECT_TRUE(game().menuWORLD.showed());
  EXPECT_FALSE(game().menuWORLD.GUI.contains("goto"));
}

TEST_F(WorldMap, APinchKeepsItsPivotAndItsZoomOutlastsTheSession) {
  const Point pivot{400, 700};
  const Point under_pivot = map().get_pos_from_screen(pivot);
  const double zoom = map().cur_zoom() * 1.2;

  player.pinch(pivot, 1.2);

  EXPECT_NEAR(map().cur_zoom(), zoom, 1e-9);
  EXPECT_LT(distance(map().get_pos_from_screen(pivot), under_pivot), 1e-3);
  // The two fingers of a pinch must not count as a tap, which would have opened the menu on the
  // map.
  EXPECT_FALSE(game().menuWORLD.GR);

  player.restart();
  player.sign_in();
  open_map();
  EXPECT_NEAR(map().cur_zoom(), zoom, 1e-9);

  // Halving the zoom goes past the lower bound, so the result is exactly that bound.
  player.pinch(middle, 0.5);
  EXPECT_EQ(map().cur_zoom(), map().min_scale_coef());
}

TEST_F(WorldMap, TheMouseWheelZooms) {
  // This wheel belongs to the test, so the test advances it by hand after each frame. Thirty
  // frames are enough for the turn to reach the upper bound and for the zoom to be stored.
  WheelPinch wheel(game().engine);
  wheel.turn(middle, 10, false);
  for (int frame = 0; frame < 30; ++frame) {
    player.wait(drive::Driver::frame);
    wheel.advance();
  }

  EXPECT_EQ(game().CONFIG.world.zoom, map().max_scale_coef());
}

TEST_F(WorldMap, AThirdFingerChangesNothingAndAnyLiftEndsTheGesture) {
  // The first two fingers start 200 apart and end 220 apart, and 220 / 200 gives the factor 1.1.
  // The third finger's moves must not alter it.
  const double zoom = map().cur_zoom() * 1.1;
  finger(TouchPhase::began, 0, {400, 900});
  finger(TouchPhase::began, 1, {600, 900});
  finger(TouchPhase::moved, 1, {620, 900});
  finger(TouchPhase::began, 2, {500, 1300});
  finger(TouchPhase::moved, 2, {500, 1400});
  finger(TouchPhase::moved, 1, {620, 900});
  EXPECT_NEAR(map().cur_zoom(), zoom, 1e-9);

  // One finger is cancelled while another stays down. Its later moves must neither shift nor zoom
  // the map, and the zoom reached by then is the one that is stored.
  finger(TouchPhase::cancelled, 0, {400, 900});
  const Point at_rest = map().get_pos_from_screen(middle);
  finger(TouchPhase::moved, 1, {900, 1200});
  finger(TouchPhase::ended, 1, {900, 1200});

  EXPECT_EQ(map().get_pos_from_screen(middle), at_rest);
  EXPECT_NEAR(game().CONFIG.world.zoom, zoom, 1e-9);
}

TEST_F(WorldMap, ATouchTakesOverFromTheFollowingWithoutAJump) {
  map().set_tracking({.x = castle().x + 400, .y = castle().y, .idx = 1'000'000});
  player.wait(500);
  const Point midway = map().get_pos_from_screen(middle);
  ASSERT_GT(midway.x, castle().x + 50);

  // The finger goes down while the map is still gliding. The point that was under it must end 100
  // lower on the screen, without finishing the way to the target.
  player.drag(middle, middle + Point{0, 100});
  player.wait(2000);

  EXPECT_FALSE(map().TRACKING_OBJ);
  EXPECT_LT(distance(map().get_pos_from_screen(middle + Point{0, 100}), midway), 1e-3);
}

TEST_F(WorldMap, ALongFollowTakesTheTerrainAndTheZoneAlong) {
  Point walker = castle();
  map().set_tracking({walker.x, walker.y, 1'000'000});
  for (int second = 0; second < 45; ++second) {
    // One statement moves the followed object and the expected position together, 100 a second and
    // 4500 in all.
    map().TRACKING_OBJ->x = walker.x += 100;
    player.wait(1000);
  }

  const auto all = tiles();
  const auto asked = zones();
  EXPECT_LT(distance(all[all.size() / 2]->position(), walker), AREA.width * 2);
  EXPECT_LT(distance(asked.back(), walker), AREA.width * 2);
  EXPECT_LT(asked.size(), 15u) << "not at every step";
}

TEST_F(WorldMap, TheArrowKeepsClearOfTheArmiesAndGoesWhenTheCastleComes) {
  const Point away = castle() + Point{-4000, 4000};
  map().teleport({.x = away.x, .y = away.y, .is_refresh = true});
  // The arrow's right edge may reach the left edge of the army panel, with one unit allowed for
  // rounding.
  EXPECT_LE(player.find(drive::Label::name, "home_arrow").bounds.right, game().armyWORLD.GR->screen_bounds().left + 1);

  // The server moves the castle to where the view already is, so there is no longer a way home to
  // point out.
  player.push(fmt::format(R"({{"action":"castle_teleport","success":1,"posX":{},"posY":{}}})", away.x, away.y));
  EXPECT_FALSE(shows_node("home_arrow"));
}

TEST_F(WorldMap, TheViewStopsAtTheWorldsEdgesAndABurstOfJumpsAsksOnce) {
  player.sent();
  map().go_to_cell(1, 1);
  EXPECT_LT(distance(map().get_pos_from_screen({0, 0}), {213, 123}), 1e-6);
  // Shorter than the delay before a zone is asked for, so the second jump replaces the first and a
  // single request goes out.
  player.wait(60);
  map().go_to_cell(480, 1920);
  player.wait(1000);

  const Size world = libWORLD::get_map_size();
  EXPECT_LT(distance(map().get_pos_from_screen({1080, 1920}), {world.width - 213, world.height}), 1e-6);
  EXPECT_THAT(zones(), ElementsAre(map().global_pos()));
}

TEST_F(WorldMap, TheGoToDialogStepsHoldsAndJumps) {
  const Segment home = libWORLD::get_params_pos_seg(castle().x, castle().y);
  player.tap_node("frame_pos");
  player.tap_node("Y_minus");
  player.drag({200, 400}, {900, 400});
  // The drag across the open dialog must leave the view exactly at the castle, and so must the
  // step on Y, which takes effect when the dialog is confirmed.
  EXPECT_EQ(map().global_pos(), castle()) << "the map moved under the dialog";

  // Held long enough to run to the last column, 479, where the plus button disappears. One step
  // back brings it into view again.
  player.hold(player.find(drive::Label::name, "X_plus").bounds.center(), 4000);
  EXPECT_FALSE(shows_node("X_plus"));
  player.tap_node("X_minus");
  EXPECT_TRUE(shows_node("X_plus"));
  player.hold(player.find(drive::Label::name, "X_minus").bounds.center(), 700);
  player.tap_node("btn_done");

  const Segment there = libWORLD::get_params_pos_seg(map().global_pos().x, map().global_pos().y);
  // The tap and the 700 ms hold take about 20 columns off. The number of repeats depends on
  // timing, hence the tolerance of 2, while the single tap on Y must give exactly one row.
  EXPECT_NEAR(there.column, 479 - 20, 2);
  EXPECT_EQ(there.row, home.row - 1);
  EXPECT_TRUE(player.shows(fmt::format("X: {}  Y: {}", there.column, there.row)));
  EXPECT_EQ(game().CONFIG.world.x, there.centre.x);
  EXPECT_FALSE(game().posControlWORLD.showed());
}

TEST_F(WorldMap, CloudsComeToAMapLeftAloneAndGoAtATouch) {
  const auto cloudy = [&] {
    return std::ranges::any_of(player.pictures(),
                               [](const auto& name) { return name.starts_with("interface/clouds"); });
  };
  // The clouds must stay away for 11 seconds and then come within the next 12.
  EXPECT_FALSE(driver.wait_for(cloudy, 11'000));
  EXPECT_TRUE(driver.wait_for(cloudy, 12'000));

  player.drag(middle, middle + Point{100, 0}, 500);
  EXPECT_FALSE(cloudy());
}

TEST_F(WorldMap, TheOverviewJumpsToAFortButNotToAHiddenMine) {
  player.tap_picture("interface/map_btn.png");
  // The place is read while the mine is still drawn. The button then hides the mines, and a tap on
  // the same spot must do nothing.
  const Point mine = player.find(drive::Label::name, "big_mine_22").bounds.center();
  player.tap_node("overview_mine");
  player.tap(mine);
  ASSERT_TRUE(player.is_open(Scene::WORLD_MAP));
  EXPECT_FALSE(game().CONFIG.gworld.show_mine);

  player.sent();
  player.tap_node("fort_lorutdun");

  EXPECT_FALSE(player.is_open(Scene::WORLD_MAP));
  EXPECT_THAT(zones(), ElementsAre(libWORLD::get_global_pos_seg(240, 960)));
  // The loader's small background covers the jump and must be gone two seconds later.
  EXPECT_TRUE(game().SCENES.get<svcLoader>().mini_bg);
  player.wait(2000);
  EXPECT_FALSE(game().SCENES.get<svcLoader>().mini_bg);
  EXPECT_TRUE(player.shows("X: 240  Y: 960"));
}

TEST_F(WorldMap, TheOverviewBearsWithShortFailedAndLateReplies) {
  const std::string request = "users.get_global_map_mine";
  // The flags are not all strings and the list is short, yet the overview must open and show its
  // one tag.
  player.wire.reply(request, R"({"success":1, "flags":[0,"0108030E04","0"], "alias":["NIL","WOLF","FOX","ELK"]})");
  player.tap_picture("interface/map_btn.png");
  auto tags = player.texts();
  std::erase_if(tags, [](const std::string& text) { return !text.starts_with('('); });
  EXPECT_THAT(tags, ElementsAre("(WOLF)"));
  player.back();

  player.wire.drop(request);
  player.tap_picture("interface/map_btn.png");
  EXPECT_TRUE(player.shows_key("error_server.connect"));
  // After the dropped request the overview still has its forts and still zooms, from 1 to 1.5.
  player.pinch(middle, 1.5);
  EXPECT_TRUE(shows_node("fort_lorutdun"));
  EXPECT_NEAR(game().CONFIG.gworld.zoom, 1.5, 1e-9);
  player.tap_node("overview_back");

  // The overview is closed before its reply arrives, and the late reply must not bring its nodes
  // back.
  player.wire.delay(request, 2000);
  player.tap_picture("interface/map_btn.png");
  player.back();
  player.wait(2000);
  EXPECT_FALSE(shows_node("fort_lorutdun"));
}

class LazyWinterMap : public WorldMap {
 protected:
  LazyWinterMap()
      : WorldMap({}, {.adjust = [](Settings& settings) { settings.IS_LAZY_LOAD = settings.winter = true; }}) {}
};

TEST_F(LazyWinterMap, MinesLieUnderSnow) {
  player.wait(2000);
  EXPECT_THAT(player.pictures(), Contains(testing::ContainsRegex("mini_mine/.*ny\\.png")));
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(LazyWinterMap, TilesComeInStepsAndANewJumpAbandonsTheOld) {
  player.wait(1000);
  player.sent();
  map().go_to_cell(100, 1500);
  player.wait(200);
  // At 200 ms the old window and part of the new one stand together: more than 1005 tiles, but
  // fewer than 1507.
  EXPECT_GT(tiles().size(), whole_window) << "old tiles go only when the new ones are there";
  EXPECT_LT(tiles().size(), whole_window * 3 / 2);

  map().go_to_cell(280, 900);
  player.wait(2000);

  expect_tiles_around_the_view();
  // The first jump was replaced before it asked for its zone, so the second one's is the sole
  // request.
  EXPECT_THAT(zones(), ElementsAre(libWORLD::get_global_pos_seg(280, 900)));
  EXPECT_THAT(player.pictures(), Contains(testing::EndsWith("ny.png")));
  EXPECT_THAT(player.missing(), IsEmpty());
}

}  // namespace
}  // namespace brisolt
