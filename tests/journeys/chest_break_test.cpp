/*
 * Plays the lock game that opens a chest, from the items screen to the loot or back out again.
 * open_chest leads a test to the board, free_way works out which pins to tap, and tap_pin taps
 * them one at a time. Around this the tests compare the chest count before and after: a won game
 * and leaving after a first move cost one chest, while leaving an untouched lock costs none.
 */
#include <queue>

#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_items.h"
#include "support/journey.h"
#include "support/task_probe.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

using Pin = std::pair<int, int>;

/// The pins from an entry to an exit, none of them a dead end.
std::vector<Pin> free_way(const LockBoard& board) {
  // Holds for each pin reached the pin before it, and doubles as the list of pins already seen.
  // Entries point to {0, 0}, whose row 0 marks the start of a way, so pins must be numbered from
  // row 1.
  std::map<Pin, Pin> came_from;
  std::queue<Pin> open;
  for (const int column : {2, 3, 4}) {
    open.push({5, column});
    came_from[{5, column}] = {0, 0};
  }
  // A breadth-first search: pins are taken in order of their distance from the entries, so the
  // first exit met ends a shortest way.
  while (!open.empty()) {
    const Pin at = open.front();
    open.pop();
    if (is_exit_pin(at.first, at.second)) {
      std::vector<Pin> way;
      // Walks back from the exit and puts each pin in front, which leaves the entry first. If
      // (4,3) were an exit reached from (5,3), the way would grow from (4,3) to (5,3), (4,3) and
      // stop at row 0.
      for (Pin step = at; step.first != 0; step = came_from[step]) way.insert(way.begin(), step);
      return way;
    }
    for (const auto& [dr, dc] : {Pin{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
      const Pin next{at.first + dr, at.second + dc};
      if (!LockBoard::on_board(next.first, next.second) || board.dead_end(next.first, next.second) ||
          came_from.contains(next))
        continue;
      // Marked when queued rather than when taken out, so a pin with two open neighbours enters
      // the queue once.
      came_from[next] = at;
      open.push(next);
    }
  }
  // Empty when dead ends close off every exit; callers that take the front pin rely on there being
  // a way.
  return {};
}

class ChestGame : public Journey {
 protected:
  svcChestBreak& game_screen() const { return game().SCENES.get<svcChestBreak>(); }
  const Config& config() const { return game().CONFIG; }

  void open_chest(ItemId chest) {
    player.tap_node("btn_items");
    game().SCENES.get<svcItems>().sel_item(ItemTab::items, chest);
    player.tap_node("btn_active");
    // A fatal assertion in a helper leaves only the helper; the test that called it runs on.
    ASSERT_TRUE(player.is_open(Scene::CHEST_BREAK));
    ASSERT_FALSE(player.is_open(Scene::ITEMS));
    player.wait(2000);
  }
  void tap_pin(const Pin& pin) {
    // The pin at row 5, column 3 is the node pin_5_3.
    player.tap_node("pin_" + std::to_string(pin.first) + "_" + std::to_string(pin.second));
    player.wait(200);
  }
};

TEST_F(ChestGame, AGameWithoutDeadEndsOpensTheChestAndShowsTheLoot) {
  const Amount chests = config().items.items.of(71);
  const Amount gold = config().res.of("gold");
  open_chest(71);
  const auto way = free_way(game_screen().board());
  ASSERT_FALSE(way.empty());
  for (const Pin& pin : way) tap_pin(pin);
  EXPECT_EQ(game_screen().log.size(), way.size());
  EXPECT_FALSE(game_screen().order_back.free()) << "nothing can leave the final sequence";

  // Leaves time for the final sequence, the request and the reply before the loot is looked for.
  player.wait(9000);
  EXPECT_THAT(player.sent(), Contains(Field(&drive::Sent::name, "users.open_chest")));
  ASSERT_TRUE(player.is_open(Scene::INVENTORY));
  EXPECT_EQ(config().items.items.of(71), chests - 1);
  EXPECT_EQ(config().res.of("gold"), gold + 2000);
  EXPECT_THAT(game().LOG.events, Contains(Field(&TaskEvent::result, "open_chest")));
  EXPECT_TRUE(counted_by_a_task_naming(game().LOG.events, 71));
  // The event must count for tasks that name chest 71 only by its own id; a task for 72 stays as
  // it was.
  EXPECT_FALSE(counted_by_a_task_naming(game().LOG.events, 72));

  player.tap_node("loot_cell_5");
  player.wait(1600);
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
}

TEST_F(ChestGame, AWonReplyWithoutResourcesKeepsThemAndCountsARepeatedIdTwice) {
  const Resources held = config().res;
  const Amount shields = config().items.items.of(12);
  open_chest(71);
  // The reply has to be in place before the winning way is tapped. It names no resources, which
  // must not be read as zero, and lists item 12 twice, which must add 2 and not 1.
  player.wire.reply("users.open_chest", R"({"success":1,"items":[12,12]})");
  for (const Pin& pin : free_way(game_screen().board())) tap_pin(pin);
  player.wait(9000);
  ASSERT_TRUE(player.is_open(Scene::INVENTORY));
  EXPECT_EQ(config().res, held);
  EXPECT_EQ(config().items.items.of(12), shields + 2);
}

TEST_F(ChestGame, ADeadEndDamagesThePickAndLeavingThenCostsTheChest) {
  const Amount chests = config().items.items.of(72);
  open_chest(72);
  const LockBoard& board = game_screen().board();
  // The hard lock has dead ends beside every way in; find one next to an entry, or go one pin in.
  std::optional<Pin> dead_end;
  Pin from{5, 3};
  for (const int column : {2, 3, 4}) {
    for (const Pin& next : {Pin{4, column}, Pin{5, column - 1}, Pin{5, column + 1}}) {
      // The first match is kept together with its entry, so the two taps below are neighbouring
      // pins. Boards differ, and one without such a pair skips the test.
      if (!dead_end && board.dead_end(next.first, next.second)) {
        dead_end = next;
        from = {5, column};
      }
    }
  }
  if (!dead_end) GTEST_SKIP() << "this board has no dead end beside an entry";
  tap_pin(from);
  tap_pin(*dead_end);
  EXPECT_EQ(game_screen().integrity, 1);
  ASSERT_FALSE(game_screen().log.empty());
  EXPECT_TRUE(game_screen().log.back().is_block);
  EXPECT_TRUE(player.shows_key("chest_break.damage"));

  // The back key and the button on the screen differ here: the key does nothing once a move is
  // made, while the button asks first and then gives up the chest.
  player.back();
  EXPECT_TRUE(player.is_open(Scene::CHEST_BREAK)) << "the back key waits while the pick is in";
  player.tap_node("back");
  EXPECT_TRUE(player.shows_key("gui.chest_break_exit.2"));
  player.tap_node("yes");
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
  EXPECT_EQ(config().items.items.of(72), chests - 1);
}

// A box stays over the screens that open while it waits for its answer, as the items did under the drop event's box
// that says a bottle is lacking under a monkey: the box goes first, and the chest from the items then plays as ever.
TEST_F(ChestGame, ABoxStaysOverTheItemsThatCameMeanwhileUntilItIsAnswered) {
  game().SCENES.show(&svcMessage::show, {.title = "No bottle", .text = "Find one", .btn = {{"canceled", "OK"}}});
  game().SCENES.show<svcItems>();
  EXPECT_EQ(game().SCENES.top(), Scene::MSG);
  game().SCENES.get<svcItems>().sel_item(ItemTab::items, 72);
  player.tap_node("btn_active");
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK)) << "the box takes the tap";
  player.tap_node("canceled");
  EXPECT_EQ(game().SCENES.top(), Scene::ITEMS);
  player.tap_node("btn_active");
  ASSERT_TRUE(player.is_open(Scene::CHEST_BREAK));
  player.wait(2000);
  // One entry pin is enough to count as a move: is_exit turns true and the back button asks before
  // it leaves.
  tap_pin(free_way(game_screen().board()).front());
  ASSERT_TRUE(game_screen().is_exit);
  player.tap_node("back");
  EXPECT_TRUE(player.shows_key("gui.chest_break_exit.2"));
  player.tap_node("yes");
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK));
}

TEST_F(ChestGame, LeavingBeforeTheFirstMoveKeepsTheChest) {
  const Amount chests = config().items.items.of(70);
  open_chest(70);
  // Drops the requests made so far, so that the check below covers only the leaving.
  player.sent();
  player.back();
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
  EXPECT_THAT(player.sent(), Not(Contains(Field(&drive::Sent::name, "users.open_chest"))));
  EXPECT_EQ(config().items.items.of(70), chests);
}

}  // namespace
}  // namespace brisolt
