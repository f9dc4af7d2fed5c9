/*
 * Plays the older map screen through touches and checks it by the stored cell, the coordinates
 * text, the zones asked of the server and the calls that reach its companions. The fixture stores
 * a cell, binds the recorders and then shows the screen, so a test starts centred on 200:700 with
 * one zone request already sent. Reading the sent messages uses them up, which is why a test that
 * counts requests throws the opening one away first.
 */
#include "core/game.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "support/journey.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_pos.h"
#include "world/rules/lib_world.h"

namespace brisolt {
namespace {

// The stored cell lies under this point, so a tap here opens the ring on whatever pos() gives.
constexpr Point middle{540, 960};

/// The older screen with its companions bound to recorders, as a developer harness binds them.
class OlderMap : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    game().CONFIG.pos = CellPos{.x = 200, .y = 700};
    game().MAIN.bind(
        {.hide_bars = [this] { calls.emplace_back("hide_bars"); },
         .chat_open = [this] { return chat_open; },
         .bookmarks_showed = [this] { return bookmarks_open; },
         .show_bookmarks =
             [this](std::function<void()> event) {
               // Keeps the screen's callback instead of calling it, so that a test decides when
               // the list asks for a recentring.
               bookmarks_open = true;
               recentre = std::move(event);
             },
         .hide_bookmarks = [this] { bookmarks_open = false; },
         .open_ring = [this](const svcMain::Tile& tile, const svcMain::TouchRecord&) { rings.push_back(tile.xy); },
         .open_overview = [this] { calls.emplace_back("overview"); }});
    game().MAIN.show();
    player.wait(600);
  }
  // Hiding calls hide_bars, which writes into `calls`, so it has to happen while the fixture's
  // members are still alive.
  void TearDown() override { game().MAIN.hide(); }

  // The stored cell is an optional; SetUp fills it before anything here reads it.
  CellPos pos() const { return *game().CONFIG.pos; }
  /// The zones that were asked for since the last look, without a centre of their own.
  std::vector<Bounds> zones() {
    std::vector<Bounds> asked;
    for (const drive::Sent& sent : player.sent()) {
      if (sent != "scrollTo") continue;
      EXPECT_EQ(sent.field("x"), "10");
      EXPECT_EQ(sent.field("y"), "10");
      asked.push_back({std::stod(*sent.field("x1")), std::stod(*sent.field("y1")), std::stod(*sent.field("x2")),
                       std::stod(*sent.field("y2"))});
    }
    return asked;
  }

  std::vector<std::string> calls;
  std::vector<CellPos> rings;
  std::function<void()> recentre;
  bool chat_open = false;
  bool bookmarks_open = false;
};

TEST_F(OlderMap, OpensOnTheStoredCellAndAsksForTheZoneAroundIt) {
  EXPECT_EQ(pos(), (CellPos{200, 700}));
  EXPECT_TRUE(player.shows("X: 200 Y: 700"));
  const Point centre = libWORLD::get_global_pos_seg(200, 700);
  ASSERT_TRUE(game().sockets.is_open());
  // The zone is the visible half-screen plus a margin of one column and two rows: 540 + 426 = 966
  // across and 960 + 246 = 1206 down.
  EXPECT_THAT(zones(), testing::ElementsAre(Bounds{centre.x - 966, centre.y - 1206, centre.x + 966, centre.y + 1206}));
}

TEST_F(OlderMap, TheCoordinatesOpenTheGoToDialogWhichMovesTheView) {
  // Drops the request made on opening, so that the count below sees the dialog's move alone.
  player.sent();
  player.tap_node("older_coordinates");
  ASSERT_TRUE(game().mappos.showed());
  player.tap_node("mappos_x");
  player.press(Key::select_all);
  player.type("321");
  player.tap_node("mappos_go");
  EXPECT_FALSE(game().mappos.showed());
  EXPECT_EQ(pos(), (CellPos{321, 700}));
  EXPECT_TRUE(player.shows("X: 321 Y: 700"));
  player.wait(600);
  EXPECT_EQ(zones().size(), 1U);
  // The taps on the dialog did not fall through to the map under it.
  EXPECT_TRUE(rings.empty());

  // A second touch on the bar closes the dialog that it opened.
  player.tap_node("older_coordinates");
  player.tap_node("older_coordinates");
  EXPECT_FALSE(game().mappos.showed());
}

TEST_F(OlderMap, ADragMovesTheFieldAndAShortTouchOpensTheRingOnItsCell) {
  player.sent();
  // A column is 426 wide and a row 123 high, and the view moves against the finger: 852 / 426 adds
  // 2 columns and 492 / 123 adds 4 rows, from 200:700 to 202:704.
  player.drag(middle, middle + Point{-852, -492}, 600);
  EXPECT_EQ(pos(), (CellPos{202, 704}));
  EXPECT_TRUE(player.shows("X: 202 Y: 704"));
  EXPECT_TRUE(rings.empty());
  // Tiles are keyed by row first and column second, the reverse of CellPos.
  EXPECT_TRUE(game().MAIN.tiles().contains({704 + 50, 202}));
  player.wait(600);
  EXPECT_FALSE(zones().empty());

  player.tap(middle);
  EXPECT_THAT(rings, testing::ElementsAre(CellPos{202, 704}));
}

TEST_F(OlderMap, TheBarsStripAndAnOpenChatsPartDoNotDrag) {
  // Where a drag begins decides whether it counts: this one starts low, on the bars, and the next
  // starts at 700, inside the open chat's part.
  player.drag({540, 1700}, {540, 1000});
  EXPECT_EQ(pos(), (CellPos{200, 700}));
  chat_open = true;
  player.drag({540, 700}, {540, 100});
  EXPECT_EQ(pos(), (CellPos{200, 700}));
  // This one starts above the chat, so it does drag: 246 up is two rows of 123, from 700 to 702.
  player.drag({540, 500}, {540, 254});
  EXPECT_EQ(pos(), (CellPos{200, 702}));
}

TEST_F(OlderMap, TheBookmarksButtonTogglesTheListAndADragClosesIt) {
  player.tap_node("older_markers");
  ASSERT_TRUE(bookmarks_open);
  game().CONFIG.pos = CellPos{.x = 100, .y = 100};
  // The callback takes no cell; it reads the stored one again, so CONFIG.pos has to be changed
  // before the call.
  recentre();
  EXPECT_TRUE(player.shows("X: 100 Y: 100"));
  player.drag(middle, middle + Point{0, -300});
  EXPECT_FALSE(bookmarks_open);
}

TEST_F(OlderMap, TheCompassOpensTheOverviewAndHidingTakesTheBarsAway) {
  player.tap_node("compass");
  EXPECT_EQ(calls, std::vector<std::string>{"overview"});
  game().MAIN.hide();
  EXPECT_EQ(calls.back(), "hide_bars");
  EXPECT_FALSE(player.shows_picture("interface/btn_compas_comp.png"));
  EXPECT_FALSE(player.shows("X: 200 Y: 700"));
}

TEST_F(OlderMap, SnowStartsAtTheEndOfItsPeriodOnlyWhileTheChatLiesOverTheScreen) {
  bool chat_over = false;
  int snowfalls = 0;
  // Once start_snow has been called, snow_falls answers true, and that is what keeps later periods
  // from starting a second fall.
  game().MAIN.bind({.snow_falls = [&] { return snowfalls > 0; },
                    .start_snow = [&] { ++snowfalls; },
                    .snow_period =
                        [] {
                          return std::pair{3, 3};
                        },
                    .chat_over_screen = [&] { return chat_over; }});
  game().MAIN.globalRefresh();
  // Two whole periods of three seconds end in this wait, and neither starts snow because the chat
  // is not over the screen.
  player.wait(7000);
  EXPECT_EQ(snowfalls, 0);
  chat_over = true;
  // Longer than one period, so exactly one end falls under the chat, wherever in its period the
  // timer stands now.
  player.wait(3500);
  EXPECT_EQ(snowfalls, 1);
  player.wait(7000);  // It is falling.
  EXPECT_EQ(snowfalls, 1);
}

TEST_F(OlderMap, ATimedRecentringHoldsTheMapUntilItEnds) {
  int ended = 0;
  game().CONFIG.pos = CellPos{.x = 210, .y = 720};
  // The new cell is stored first, since the recentring is given a time and an event but no cell.
  game().MAIN.refresh_pole(svcMain::Centre{.time = 1000, .event = [&] { ++ended; }});
  player.tap(middle);  // The map ignores it.
  EXPECT_EQ(ended, 0);
  player.wait(1000);
  EXPECT_EQ(ended, 1);
  // The tap made during the move was dropped and not kept for later; the same tap after it opens
  // the ring.
  EXPECT_TRUE(rings.empty());
  player.tap(middle);
  EXPECT_EQ(pos(), (CellPos{210, 720}));
  EXPECT_THAT(rings, testing::ElementsAre(CellPos{210, 720}));
}

TEST_F(OlderMap, AtTheWorldsCornerTheFieldStaysInTheGrid) {
  game().CONFIG.pos = CellPos{.x = 1, .y = 1};
  game().MAIN.globalRefresh();
  // Half a screen around 1:1 would reach below the first cell, so the field's start is held at 1
  // on both axes.
  EXPECT_EQ(game().MAIN.pole().x_0, 1);
  EXPECT_EQ(game().MAIN.pole().y_0, 1);
  EXPECT_TRUE(game().MAIN.tiles().contains({1, 1}));
}

}  // namespace
}  // namespace brisolt
