/*
 * Hangs decorations on the event's tree by taps, claims its gift, and checks the rules page and
 * the window that lists changed resources. Slots are numbered from 1 on the screen but kept from
 * index 0 in the config, so slot 4 is slots()[3]. A tree without decorations equals
 * generate_slots(), which is how the tests recognise a fresh tree and one emptied by a claim.
 * Hanging touches only the client, and the server first hears of the tree when the gift is
 * claimed, so the two sides can disagree until then.
 */
#include <optional>

#include <gmock/gmock.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/sight.h"
#include "economy/svc_info_purch.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "events/svc_new_year_tree.h"
#include "server/realm.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

class NewYearTree : public Journey {
 protected:
  svcNewYearTree& tree() const { return game().SCENES.get<svcNewYearTree>(); }
  const std::vector<ItemId>& slots() const { return game().CONFIG.new_year_tree.slots; }
  void open() {
    game().SCENES.show<svcNewYearTree>();
    player.wait(300);
  }
  // Tapping the slot brings up the choice of items and select_item hangs one; the wait between
  // them lets the choice appear before it is tapped.
  void hang(int slot) {
    player.tap_node("slot_" + std::to_string(slot));
    player.wait(400);
    player.tap_node("select_item");
    player.wait(100);
  }
};

TEST_F(NewYearTree, SevenDecorationsHungByTapsOpenTheBoxOnce) {
  ASSERT_EQ(slots(), new_year::generate_slots());
  open();
  player.tap_node("btn_gift");
  player.wait(300);
  EXPECT_TRUE(player.shows_key("new_year.no_decorate"));
  // Discards the requests logged so far, so that the check after the hanging sees only what the
  // hanging sent.
  player.sent();

  for (int slot = 1; slot <= new_year::slot_count; ++slot) hang(slot);
  ASSERT_TRUE(tree().go_to_gift());
  EXPECT_TRUE(player.sent().empty());
  // Read after the hanging, so the drop of 4 checked at the end belongs to the claim alone.
  const Amount toys = game().CONFIG.items.items.of(new_year::toys);

  player.tap_node("btn_gift");
  player.wait(600);
  EXPECT_TRUE(game().infoPurch.showed());
  // A second tap there falls on the veil of the box that shows the gift, and closes it.
  player.tap_node("btn_gift");
  player.wait(600);
  std::size_t claims = 0;
  // Each comparison adds 0 or 1, so the sum counts the claims among all requests, and the second
  // tap must not have added one.
  for (const auto& sent : player.sent()) claims += sent.name == "gift.get_new_year_gift_user";
  EXPECT_EQ(claims, 1u);
  EXPECT_EQ(slots(), new_year::generate_slots());
  EXPECT_EQ(game().CONFIG.items.items.of(new_year::toys), toys - 4);
}

TEST_F(NewYearTree, AHungToyIsNotFreeAndTheLastOneCannotBeSwapped) {
  game().CONFIG.items.items[new_year::toys] = 1;
  open();
  hang(4);
  EXPECT_EQ(slots()[3], new_year::toys);
  // The only toy counts as taken while it hangs in slot 4, so slot 5 has none to offer and the
  // change button has nothing to swap in.
  player.tap_node("slot_5");
  player.wait(300);
  EXPECT_TRUE(player.shows_key("playerInfo.err3"));
  player.tap_node("slot_4");
  player.wait(200);
  player.tap_node("change_4");
  player.wait(200);
  EXPECT_TRUE(player.shows_key("playerInfo.err2"));
  player.tap_node("slot_4");
  player.tap_node("clear_4");
  EXPECT_EQ(slots()[3], 0);
}

TEST_F(NewYearTree, TheRulesPageVeilsItsNightWithoutHidingIt) {
  game().SCENES.show<svcNewYearTreeInfo>();
  player.wait(300);
  int veils = 0;
  for (const Handle<>& node : game().SCENES.get<svcNewYearTreeInfo>().GR->children()) {
    const auto rect = node.as<Rect>();
    if (!rect || rect->width() < game().metrics.FULL_W) continue;
    ++veils;
    // An alpha below 1 lets the picture behind show through. The bound on red catches a colour
    // given on a 0 to 255 scale, where 128 would fail.
    EXPECT_LT(rect->color().a, 1);
    EXPECT_LE(rect->color().r, 1);
  }
  EXPECT_EQ(veils, 1);
}

TEST_F(NewYearTree, TheRulesHeadingsStandOverTheTablesColumnsApartFromTheirDividerInEitherDirection) {
  Client& persian = driver.add_client({.language = Language::far});
  persian.sign_in();
  for (Client* client : {&player, &persian}) {
    Game& game = client->game();
    game.SCENES.show<svcNewYearTreeInfo>();
    client->wait(300);
    std::optional<Bounds> divider;
    for (const Handle<>& node : game.SCENES.get<svcNewYearTreeInfo>().GR->children()) {
      const auto rect = node.as<Rect>();
      // The divider is known only by its thinness, under a hundredth of _W: with a _W of 1000,
      // anything narrower than 10 matches.
      if (rect && rect->width() < game.metrics._W * 0.01) divider = rect->screen_bounds();
    }
    ASSERT_TRUE(divider);
    const Bounds chance = client->find(drive::Label::text, game.TEXTS("new_year.chance") + " (%)").bounds;
    const Bounds reward = client->find(drive::Label::text, game.TEXTS("new_year.reward") + ":").bounds;
    // The prize table is one picture, its chances on the left: its headings keep to its columns.
    EXPECT_LT(chance.right, divider->left) << (client == &persian ? "in Persian" : "in English");
    EXPECT_GT(reward.left, divider->right) << (client == &persian ? "in Persian" : "in English");
  }
}

TEST_F(NewYearTree, AResourceThatFellMeanwhileCarriesItsMinusInEveryLanguage) {
  Client& persian = driver.add_client({.language = Language::far});
  persian.sign_in();
  for (Client* client : {&player, &persian}) {
    // A copy, so the player's own resources stay as they were. The window is given the new totals
    // and has to work out the changes itself: food lowered by 40 must read -40.
    Resources after = client->game().CONFIG.res;
    after["gold"] += 5000;
    after["food"] -= 40;
    after["ruby"] += 50000;
    after["wood"] -= 50000;
    client->game().infoPurch.buyNewYearRes({.capt = "", .resources = after});
    client->wait(300);
    const std::vector<std::string> texts = client->texts();
    EXPECT_THAT(texts, Contains("-40"));
    EXPECT_FALSE(client->shows("40-"));
    EXPECT_THAT(texts, Contains("5000"));
    // A gain of 10000 or more is shortened, a loss keeps all its digits.
    EXPECT_THAT(texts, Contains("50k"));
    EXPECT_THAT(texts, Contains("-50000"));
    EXPECT_THAT(texts, Not(Contains("-50k")));
  }
}

TEST_F(NewYearTree, ARefusedClaimKeepsTheTree) {
  open();
  for (int slot = 1; slot <= new_year::slot_count; ++slot) hang(slot);
  // Takes the stars away on the server only. The client still counts a full tree and sends the
  // claim, which the server then refuses.
  driver.server().realm().world.players.at(game().CONFIG.user_info.id).items.items[new_year::star] = 0;
  player.tap_node("btn_gift");
  player.wait(400);
  EXPECT_TRUE(player.shows_key("error_server.error_gift_level"));
  EXPECT_TRUE(tree().go_to_gift());
}

}  // namespace
}  // namespace brisolt
