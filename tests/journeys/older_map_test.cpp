/*
 * Tests the go-to dialog by itself, without the map screen: it reads the stored cell when shown,
 * and Go writes a cell back and reports through the event. Typing is held to the world's size,
 * while storing applies a narrower margin of its own.
 */
#include "core/state/config.h"
#include "support/journey.h"
#include "world/older/svc_map_pos.h"

namespace brisolt {
namespace {

class OlderGoTo : public Journey {
 protected:
  // Leaves the field truly empty. Digits added to the old 200 would pass 480 at once and be
  // refused.
  void clear(std::string_view field) {
    player.tap_node(field);
    player.press(Key::select_all);
    player.press(Key::backspace);
  }

  void SetUp() override {
    Journey::SetUp();
    game().CONFIG.pos = CellPos{.x = 200, .y = 700};
    game().mappos.show({.event = [this](bool stored) { calls.push_back(stored); }});
  }

  std::vector<bool> calls;
};

TEST_F(OlderGoTo, TheFieldsShowTheStoredCellAndTheWorldsSize) {
  EXPECT_TRUE(player.shows("( 1 .. 480 )"));
  EXPECT_TRUE(player.shows("( 1 .. 1920 )"));
  EXPECT_TRUE(player.shows("200"));
  EXPECT_TRUE(player.shows("700"));
}

TEST_F(OlderGoTo, TypingBeyondTheEdgeIsRefusedAndAnEmptyFieldComesBack) {
  clear("mappos_x");
  player.type("48");
  player.type("1");  // 481
  EXPECT_TRUE(player.shows("48"));
  EXPECT_FALSE(player.shows("481"));

  clear("mappos_y");  // The X field's editing ends.
  // Moving to the other field ends the editing of Y, and an empty Y then takes back the stored
  // 700.
  player.tap_node("mappos_x");
  EXPECT_TRUE(player.shows("700"));
}

TEST_F(OlderGoTo, GoingStoresTheCellWithinItsMarginsAndCallsBack) {
  clear("mappos_x");
  player.type("1");
  player.tap_node("mappos_go");
  // The field accepts 1, but the cell is stored no nearer to the edge than 3; 700 is far from its
  // edges and stays as it is.
  EXPECT_EQ(game().CONFIG.pos, (CellPos{.x = 3, .y = 700}));
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(game().mappos.showed());
  // Going changes local state and calls back; telling the server is left to whoever handles the
  // event.
  EXPECT_TRUE(player.sent().empty());
}

TEST_F(OlderGoTo, TheCrossClosesWithoutStoring) {
  player.tap_node("mappos_close");
  EXPECT_FALSE(game().mappos.showed());
  EXPECT_EQ(game().CONFIG.pos, (CellPos{.x = 200, .y = 700}));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace brisolt
