/*
 * Plays the tutorial chapter on opening a chest through real taps, against a server in the same
 * process. The fixture brings a beginner past the earlier lessons; give_chest then starts the
 * chapter, and the helpers tap the ring or a pin and wait until the words are typed. Progress is
 * read twice, as the client's digit and as the server's stored character, since a chapter that
 * ends on one side alone would come back. Each way out must also release the orders that hold back
 * the board and the back buttons.
 */
#include <cmath>

#include "core/lib_navigation.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/pupil.h"
#include "economy/svc_chest_break.h"
#include "engine/scene/group.h"
#include "engine/scene/sprite.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

using Pin = std::pair<int, int>;

constexpr int chest_chapter = 10;
constexpr ItemId hard_chest = 72;

/// A new player, past the town, who is given a chest.
class ChestChapter : public Journey {
 protected:
  // The default lets TEST_F build the fixture without arguments, while a derived one can hand in
  // another screen.
  explicit ChestChapter(drive::ClientOptions client = {}) : Journey({.start = Start::beginner}, std::move(client)) {}
  void SetUp() override {
    Journey::SetUp();
    drive::pass_the_map_lessons(player);
    // The chapter looks for its chest a second after the load.
    player.wait(1'500);
  }

  TutorialCore& tutorial() const { return game().coreTUTORIAL; }
  svcChestBreak& chest() const { return game().SCENES.get<svcChestBreak>(); }
  // The server's own record of the player, not a copy, so a test can read it and change it without
  // a request.
  server::Player& me() { return driver.server().realm().world.players.at(game().CONFIG.user_info.id); }
  int digit() const { return tutorial().get_bit(chest_chapter); }

  void give_chest() {
    // No request carries this gift, so it is written on both sides. The client's count lets the
    // chapter find the chest, and the server must know of it too when it is opened.
    me().items.items[hard_chest] = 1;
    game().CONFIG.items.items[hard_chest] = 1;
    // Time to type the words.
    player.wait(4'000);
  }
  /// Where the pointer shows.
  void tap_ring() {
    // A failed ASSERT leaves just this helper and not the test, but it keeps the next line from
    // reading a ring that isn't there.
    ASSERT_TRUE(tutorial().GUI.fire);
    player.tap(tutorial().GUI.fire->screen_bounds().center());
    player.wait(4'000);
  }
  void tap_pin(const Pin& pin) {
    player.tap_node("pin_" + std::to_string(pin.first) + "_" + std::to_string(pin.second));
    player.wait(3'000);
  }
  /// A dead end beside a way in, and that way in.
  std::optional<std::pair<Pin, Pin>> dead_end_by_an_entry() const {
    // Looks above and to both sides of the entries 2 to 4 in row 5, the bottom one. For column 3
    // these are (4, 3), (5, 2) and (5, 4). Leaving out columns 1 and 5 keeps the side neighbours
    // within 1 to 5. The entry comes first in the pair, as it has to be tapped first.
    const LockBoard& board = chest().board();
    for (const int column : {2, 3, 4})
      for (const Pin& next : {Pin{4, column}, Pin{5, column - 1}, Pin{5, column + 1}})
        if (board.dead_end(next.first, next.second)) return std::pair{Pin{5, column}, next};
    return std::nullopt;
  }
  bool all_free() const {
    return chest().order_click.free() && chest().order_back.free() && game().navigation.order_back.free();
  }
};

/// A tall phone with a notch above and a bar below.
class ChestChapterUnderANotch : public ChestChapter {
 protected:
  ChestChapterUnderANotch() : ChestChapter({.size = {1080, 2400}, .safe_area = {.top = 132, .bottom = 102}}) {}

  /// How far the ring's middle lies from a node's.
  double ring_off(const Handle<>& node) const {
    // Both middles are taken on the screen, so nodes in different groups can be compared.
    const Point ring = tutorial().GUI.fire->screen_bounds().center();
    const Point at = node->screen_bounds().center();
    return std::hypot(ring.x - at.x, ring.y - at.y);
  }
};

TEST_F(ChestChapter, APlayerWhoFollowsThePointerOpensTheChestAndIsLeftFree) {
  EXPECT_EQ(digit(), 1);
  EXPECT_FALSE(tutorial().showed) << "nothing is shown before a chest turns up";
  give_chest();
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_1"));

  tap_ring();
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_2"));
  tap_ring();
  ASSERT_TRUE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_FALSE(player.is_open(Scene::ITEMS));
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_3"));
  tap_ring();
  // The digit was 1 while waiting for a chest, and three rings after that lead to 5, where the
  // player may choose pins alone.
  EXPECT_EQ(digit(), 5);
  EXPECT_FALSE(tutorial().showed);
  EXPECT_TRUE(chest().order_click.free()) << "the board is the player's";
  // The board is released but the way back is still held, so all_free would be false here.
  EXPECT_FALSE(game().navigation.order_back.free());

  const auto way_in = dead_end_by_an_entry();
  // The lock may come without the position that the rest needs. The test is then skipped, not
  // failed, with the steps so far already checked.
  if (!way_in) GTEST_SKIP() << "this board has no dead end beside an entry";
  tap_pin(way_in->first);
  EXPECT_EQ(digit(), 5) << "a good pin does not move the chapter on";
  tap_pin(way_in->second);
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_4"));
  tap_ring();
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_5"));
  tap_ring();
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_6"));
  tap_ring();

  EXPECT_EQ(digit(), TutorialCore::done);
  // The server keeps one character for each chapter, counted from 0, so chapter 10 is at index 9.
  // It is the character '9' and not the number.
  EXPECT_EQ(me().progress.tutorial[chest_chapter - 1], '9');
  EXPECT_FALSE(tutorial().showed);
  EXPECT_TRUE(all_free());
}

TEST_F(ChestChapter, TheWordsPassAStepAsTheRingDoesAndLeavingTheChestEndsTheChapter) {
  give_chest();
  // The middle is taken once, before the taps, because the first may already change what is shown.
  const Point words = tutorial().GUI.bg->screen_bounds().center();
  player.tap(words);
  // Two quick taps must pass one step and no more. If they passed two, the ring tapped below would
  // no longer be the one that opens the chest.
  player.tap(words);
  player.wait(1'500);
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
  tap_ring();
  ASSERT_TRUE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_FALSE(all_free());

  // Leaves in the middle of step 3, with orders still held. Ending the chapter has to free them,
  // or the player could not go back.
  game().SCENES.hide(Scene::CHEST_BREAK);
  player.wait(1'000);
  EXPECT_EQ(digit(), TutorialCore::done);
  EXPECT_EQ(me().progress.tutorial[chest_chapter - 1], '9');
  EXPECT_FALSE(tutorial().showed);
  EXPECT_TRUE(all_free());
}

TEST_F(ChestChapter, AStepGivesWayToAMessageBoxAndTheChestNeverOpensOverOne) {
  give_chest();
  ASSERT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_1"));
  // Such as the box that follows the answer to the promo code's offer, a second after it.
  const auto open_box = [this] {
    game().SCENES.show<svcMessage>({.title = game().TEXTS("itutorial.tutorial_promocode.title"),
                                    .text = game().TEXTS("itutorial.tutorial_promocode.no_promocode"),
                                    .btn = {{"yes", game().TEXTS("craft.ok")}}});
  };
  const auto close_box = [this] {
    player.tap_key("craft.ok");
    player.wait(4'000);
  };

  open_box();
  player.wait(3'000);
  EXPECT_FALSE(tutorial().showed) << "the step gives way to the box, and waits while it is open";
  // The digit stays at that of step 1, which is why the same words return once the box is closed.
  EXPECT_EQ(digit(), 2);
  close_box();
  EXPECT_FALSE(player.is_open(Scene::MSG));
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_1"));
  tap_ring();
  ASSERT_TRUE(player.is_open(Scene::ITEMS));
  ASSERT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_2"));

  // A touch on the ring as the box comes up opens no chest under it.
  open_box();
  // Comes straight after the box with no wait between, while the ring of step 2 can still be
  // touched.
  player.tap(tutorial().GUI.fire->screen_bounds().center());
  player.wait(1'500);
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK));
  close_box();
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_2"));
  tap_ring();
  ASSERT_TRUE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_FALSE(player.is_open(Scene::MSG)) << "no box lies under the chest";
  EXPECT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_3"));

  game().SCENES.hide(Scene::CHEST_BREAK);
  player.wait(1'000);
  EXPECT_EQ(digit(), TutorialCore::done);
  EXPECT_TRUE(all_free());
}

TEST_F(ChestChapterUnderANotch, TheRingsLieOnTheBoardAndTheGaugeBelowTheNotch) {
  give_chest();
  tap_ring();
  tap_ring();
  ASSERT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_3"));
  // The distance between two neighbouring pins is the measure, so the tolerance of a fifth of it
  // follows the size of the board.
  const double pitch = chest().pin(5, 2)->x() - chest().pin(5, 1)->x();
  EXPECT_LT(ring_off(chest().pin(5, 3)), pitch * 0.2) << "the ring is on the middle of the bottom row";
  tap_ring();

  const auto way_in = dead_end_by_an_entry();
  if (!way_in) GTEST_SKIP() << "this board has no dead end beside an entry";
  tap_pin(way_in->first);
  tap_pin(way_in->second);
  tap_ring();
  ASSERT_TRUE(player.shows_key("itutorial.dlg_chest_open_step_5"));
  const Handle<> gauge = chest().GR->find("indicator");
  // The gauge is looked up by name, and its bounds are read next, so a missing one has to stop the
  // test here.
  ASSERT_TRUE(gauge);
  EXPECT_LT(ring_off(gauge), gauge->screen_bounds().height() * 0.2) << "the ring is on the damage gauge";
  // 132 is the top safe area given to this fixture's client, and y grows downward. The two numbers
  // have to change together.
  EXPECT_GT(tutorial().GUI.fire->screen_bounds().center().y, 132) << "and not under the notch";
}

}  // namespace
}  // namespace brisolt
