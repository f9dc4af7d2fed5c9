/*
 * Drives the market through taps and compares the player's stock before and after each sale or
 * purchase. The fixture picks the tab in the scene object and then taps the town's button; a row
 * tap opens the amount dialog, a plus step sets the amount and the confirm button settles it. A
 * sale changes the stock at once, whereas a purchase waits in market().purchase until the caravan
 * arrives or is hurried for rubies. Expected values are mostly differences from the stock read
 * before the confirming tap, so they do not depend on what the player starts with.
 */
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_market.h"
#include "economy/svc_msg_market.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

class Market : public Journey {
 protected:
  svcMarket& market() const { return game().SCENES.get<svcMarket>(); }
  const Config& config() const { return game().CONFIG; }
  // The tab is chosen before the tap so that the market opens on it. ASSERT_TRUE leaves only this
  // helper: if the market stays closed, the test is marked failed but its body still runs on.
  void open(svcMarket::Tab tab) {
    market().select_tab = tab;
    player.tap_node("btn_market");
    ASSERT_TRUE(player.is_open(Scene::MARKET));
  }
};

TEST_F(Market, ASaleIsSettledAtOnce) {
  open(svcMarket::Tab::sell);
  const Amount wood = config().res.of("wood");
  const Amount gold = config().res.of("gold");
  player.tap_node("row_wood");
  player.tap_node("plus_2");
  player.tap_node("market_confirm");

  EXPECT_FALSE(player.is_open(Scene::MSG_MARKET));
  EXPECT_EQ(config().res.of("wood"), wood - 1000);
  EXPECT_GT(config().res.of("gold"), gold);
  // The event's count is the amount sold, 1000 units of wood, and not the gold received for it.
  EXPECT_THAT(game().LOG.events, Contains(Field(&TaskEvent::count, 1000)));
}

TEST_F(Market, ASaleBringsTheGoldThatTheDialogShowsLessTheTaxThatItShows) {
  open(svcMarket::Tab::sell);
  const std::string tax_line = game().TEXTS("market.taxes") + ": ";
  for (const auto& [row, step] : {std::pair{"row_wood", "plus_2"}, {"row_food", "plus_2"}, {"row_metal_1", "plus_1"}}) {
    player.tap_node(row);
    player.tap_node(step);
    const std::vector<std::string> texts = player.texts();
    const auto heading = std::ranges::find(texts, game().TEXTS("market.you_get"));
    // The tax label and its number form one text, found by its prefix and cut after it, while the
    // gold stands in a text of its own right after the heading. Hence the check of heading + 1
    // before heading[1] is read.
    const auto tax = std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(tax_line); });
    ASSERT_TRUE(heading != texts.end() && heading + 1 != texts.end() && tax != texts.end()) << row;
    // Below 10,000 the short form shows every digit.
    ASSERT_EQ(heading[1].find_first_not_of("0123456789"), std::string::npos) << heading[1];
    const Amount shown_gold = std::stoll(heading[1]);
    const Amount shown_tax = std::stoll(tax->substr(tax_line.size()));
    ASSERT_GT(shown_gold, shown_tax) << row;
    // Read anew in each pass, because the sale before it has already raised the gold.
    const Amount gold = config().res.of("gold");
    player.tap_node("market_confirm");
    EXPECT_EQ(config().res.of("gold") - gold, shown_gold - shown_tax) << row;
  }
}

TEST_F(Market, ASaleFloatsItsGainAndItsLossWithTheirSignsBeforeThemInPersianToo) {
  game().set_language(Language::far);
  open(svcMarket::Tab::sell);
  const Amount gold = config().res.of("gold");
  player.tap_node("row_wood");
  player.tap_node("plus_2");
  player.tap_node("market_confirm");
  player.wait(1500);
  EXPECT_TRUE(player.shows("+" + std::to_string(config().res.of("gold") - gold)));
  EXPECT_TRUE(player.shows("-1000"));
  EXPECT_FALSE(player.shows("1000-"));
}

TEST_F(Market, ABoughtCaravanArrivesOrIsHurriedAndTheMarketButtonReturns) {
  open(svcMarket::Tab::buy);
  const Amount food = config().res.of("food");
  player.tap_node("row_food");
  player.tap_node("plus_2");
  player.tap_node("market_confirm");
  ASSERT_TRUE(market().purchase);
  EXPECT_EQ(market().purchase->endTime - market().purchase->time, 360);
  EXPECT_TRUE(game().SCENES.control(Scene::MARKET, "caravan"));

  // Taken after the purchase, so that a fall in rubies can only come from the hurrying.
  const Amount rubies = config().res.of("ruby");
  player.tap_node("btn_force");
  EXPECT_TRUE(player.shows_key("market.frc.2"));
  player.tap_node("yes");
  EXPECT_EQ(config().res.of("food"), food + 1000);
  EXPECT_LT(config().res.of("ruby"), rubies);
  EXPECT_FALSE(market().purchase);
  EXPECT_FALSE(game().SCENES.control(Scene::MARKET, "caravan"));

  player.back();
  player.wait(600);
  EXPECT_FALSE(player.is_open(Scene::MARKET));
  EXPECT_TRUE(game().SCENES.control(Scene::DOWN_PANEL, "btn_market")->visible());
}

TEST_F(Market, ACaravanThatArrivesIsCollectedInTheMarket) {
  open(svcMarket::Tab::buy);
  const Amount food = config().res.of("food");
  player.tap_node("row_food");
  player.tap_node("plus_2");
  player.tap_node("market_confirm");
  // The caravan takes 360 seconds, so a skip of 362,000 ms lands two seconds past its arrival.
  driver.skip(362'000);
  player.wait(1500);
  EXPECT_EQ(config().res.of("food"), food + 1000);
  EXPECT_FALSE(market().purchase);
  EXPECT_TRUE(game().SCENES.control(Scene::MARKET, "row_food")->visible()) << "the list is back";
}

TEST_F(Market, AStepBeyondTheStockSellsTheWholeStockAndTheCapRefusesLargeSteps) {
  open(svcMarket::Tab::sell);
  game().CONFIG.res["metal_2"] = 250;
  player.tap_node("row_metal_2");
  player.tap_node("plus_3");
  // The reference stays in use after the cancel: the same scene object serves the next opening of
  // the dialog.
  auto& dialog = game().SCENES.get<svcMsgMarket>();
  EXPECT_EQ(dialog.amount, 250);
  player.tap_node("market_cancel");
  EXPECT_FALSE(player.is_open(Scene::MSG_MARKET));

  market().check_tab(svcMarket::Tab::buy);
  player.tap_node("row_metal_1");
  // Three steps of 100,000 would add up to 300,000, yet the amount ends at 200,000.
  for (int step = 0; step < 3; ++step) dialog.refresh(100'000);
  EXPECT_EQ(dialog.amount, 200'000);
  EXPECT_FALSE(game().SCENES.control(Scene::MSG_MARKET, "market_confirm_group")->visible()) << "more gold than is held";
}

// A finger that slides off a held step and lifts beside the box, or a tap there, keeps the amount chosen.
TEST_F(Market, ATouchBesideTheAmountDialogKeepsIt) {
  open(svcMarket::Tab::sell);
  player.tap_node("row_wood");
  player.tap_node("plus_2");
  player.tap({5, 5});
  ASSERT_TRUE(player.is_open(Scene::MSG_MARKET));
  EXPECT_EQ(game().SCENES.get<svcMsgMarket>().amount, 1000);
  player.tap_node("market_cancel");
  EXPECT_FALSE(player.is_open(Scene::MSG_MARKET));
}

TEST_F(Market, ARefusedPriceRequestLeavesTheMarketClosed) {
  // The refusal is queued before the tap, since that tap is what sends the price request.
  player.wire.reply("users.get_market_price", R"({"success":0})");
  player.tap_node("btn_market");
  EXPECT_FALSE(player.is_open(Scene::MARKET));
  EXPECT_TRUE(player.shows_key("error_server.market"));
}

}  // namespace
}  // namespace brisolt
