/*
 * Plays the liquid event's board: a pour spends one bottle and raises a column's level by five,
 * and reaching a mark claims a gift from the server. The tests compare the held items, which store
 * both bottles and levels, with the requests on the wire. Opening the gift takes a while, so they
 * wait gift_flown before they count claims or pour again.
 */
#include <algorithm>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "events/rules/drop_event.h"
#include "events/svc_event_drop.h"
#include "support/journey.h"
#include "town/lib_town.h"

namespace brisolt {
namespace {

constexpr Millis gift_flown = 4000;  // The cell opens, and the gift rises and fades.

class DropBoard : public Journey {
 protected:
  Amount held(ItemId id) const { return game().CONFIG.items.items.of(id); }
  long claims(int gift) const { return std::ranges::count(game().CONFIG.user_info.profile.gifts, gift); }
  void open() {
    game().SCENES.show<svcEventDrop>();
    player.wait(400);
  }
  /// Of the requests sent since the last look, those of these templates.
  std::pair<int, int> pours_and_claims() {
    // Both counts come from one call, because sent() starts a new look each time and a second call
    // would miss what the first returned.
    const auto sent = player.sent();
    const auto of = [&](std::string_view name) {
      return static_cast<int>(std::ranges::count_if(sent, [&](const auto& s) { return s.name == name; }));
    };
    return {of("users.useItemEvent03"), of("gift.get_gift_user")};
  }
  bool pour_enabled(int column) {
    // A button at full alpha can pour; a dull one is drawn fainter.
    return game().SCENES.control(Scene::EVENT_DROP, "drop_pour_" + std::to_string(column))->alpha() == 1;
  }
};

TEST_F(DropBoard, PouringToTheFirstMarkClaimsItsGiftOnceAndUnlocksPouring) {
  ASSERT_EQ(held(drop::level_item(1)), 20);
  ASSERT_EQ(held(drop::bottle), 12);
  game().libTOWN.event_build();
  player.wait_for(Scene::GAME_EVENTS);
  player.tap_node("event_liquid");
  player.wait_for(Scene::EVENT_DROP);
  player.wait(400);
  // Forgets the requests made while the event was opening, so that the pair below counts from the
  // first pour.
  player.sent();
  player.tap_node("drop_pour_1");
  player.wait(300);
  EXPECT_EQ(held(drop::level_item(1)), 25);
  EXPECT_EQ(held(drop::bottle), 11);
  player.tap_node("drop_pour_1");  // While the cell opens and its gift flies, nothing is poured.
  player.wait(gift_flown);
  EXPECT_EQ(pours_and_claims(), std::pair(1, 1));
  EXPECT_EQ(claims(411), 1);
  EXPECT_EQ(held(drop::level_item(1)), 25);

  // The gift's card has to be closed before the board takes the next pour, which goes from 25 to
  // 30 and reaches no new mark.
  player.tap_node("gift_ok");
  player.wait(400);
  player.tap_node("drop_pour_1");
  player.wait(300);
  EXPECT_EQ(held(drop::level_item(1)), 30);
  EXPECT_EQ(pours_and_claims(), std::pair(1, 0));
}

TEST_F(DropBoard, ARefusedClaimIsNotAskedAgainAndPouringGoesOn) {
  open();
  player.wire.reply("gift.get_gift_user", R"({"success":0})");
  player.tap_node("drop_pour_1");
  // Two flights long, which leaves time for a repeated claim to show up if the board asked again
  // after the refusal.
  player.wait(300 + 2 * gift_flown);
  EXPECT_EQ(claims(411), 0);
  EXPECT_EQ(pours_and_claims(), std::pair(1, 1));
  player.tap_node("drop_pour_1");
  player.wait(300);
  EXPECT_EQ(held(drop::level_item(1)), 30);
  EXPECT_EQ(pours_and_claims(), std::pair(1, 0));
  EXPECT_TRUE(player.is_open(Scene::EVENT_DROP));
}

TEST_F(DropBoard, AFullColumnOrNoBottlesLeavesTheButtonsDull) {
  // Set before the board opens, so that column 3 is already full when its button is first drawn.
  game().CONFIG.items.items[drop::level_item(3)] = drop::total;
  open();
  EXPECT_TRUE(pour_enabled(1));
  EXPECT_FALSE(pour_enabled(3));
  player.back();
  player.wait(300);
  // Without an entry for the bottle the amount held counts as none, and then no column can be
  // poured, full or not.
  game().CONFIG.items.items.erase(drop::bottle);
  open();
  player.sent();
  for (int column = 1; column <= drop::columns; ++column) EXPECT_FALSE(pour_enabled(column));
  player.tap_node("drop_pour_2");
  player.wait(300);
  EXPECT_EQ(pours_and_claims().first, 0);
}

TEST_F(DropBoard, ARefusedPourShowsTheBoxAndChangesNoLevel) {
  open();
  player.wire.reply("users.useItemEvent03", R"({"success":0})");
  player.tap_node("drop_pour_2");
  player.wait(300);
  EXPECT_TRUE(player.is_open(Scene::MSG));
  EXPECT_EQ(held(drop::level_item(2)), 45);
  EXPECT_EQ(held(drop::bottle), 12);
}

TEST_F(DropBoard, APourAnsweredAfterLeavingIsKeptAndOpensNothing) {
  open();
  // The answer comes after 1000 ms, when the player has already gone back. The wait below outlasts
  // both the answer and a gift's flight, so a late claim or a reopened board would be seen.
  player.wire.delay("users.useItemEvent03", 1000);
  player.tap_node("drop_pour_1");
  player.back();
  player.sent();
  player.wait(1500 + gift_flown);
  EXPECT_EQ(held(drop::level_item(1)), 25);
  EXPECT_EQ(pours_and_claims().second, 0);
  EXPECT_FALSE(player.is_open(Scene::EVENT_DROP));
}

}  // namespace
}  // namespace brisolt
