/*
 * Checks the windows for bonuses, VIP levels and promo codes by reading the texts and named
 * controls they draw. Time matters in the first two: entries and the VIP period run out while
 * their window is open, and a periodic check has to notice it. Both are also opened in the
 * right-to-left language, where some figures change their form and others must not. The promo code
 * tests compare the player's goods before and after a code is entered.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/svc_bonus.h"
#include "economy/rewards/svc_promocode.h"
#include "economy/rewards/svc_vip_info.h"
#include "engine/input/events.h"
#include "engine/scene/text.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

class RewardsWindows : public TownJourney {};

TEST_F(RewardsWindows, TheBonusListShowsWornThingsForGoodAndDropsWhatRunsOut) {
  // The game's clock counts seconds, while the bonuses keep their ends in milliseconds.
  const Millis now = game().now() * 1000;
  // Three cases: one with an hour left, one that ended a second ago, and one that ends in a
  // minute.
  config().bonus = {{"attackArmy_25", {.key = now + 3'600'000, .value = 25}},
                    {"moveArmy", {.key = now - 1000, .value = 10}},
                    {"vipattackArmy", {.key = now + 60'000, .value = 5}}};
  game().SCENES.show(&svcBonus::create);
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_1")) << "the crown worn in slot 1";
  // It has already run out but is still listed on opening; the first tick takes it off the screen
  // and out of the state.
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_moveArmy"));
  EXPECT_FALSE(game().SCENES.control(Scene::BONUS, "left_1")) << "a worn thing has no count-down";
  player.wait(svcBonus::tick + 50);
  EXPECT_FALSE(game().SCENES.control(Scene::BONUS, "bonus_moveArmy"));
  EXPECT_FALSE(config().bonus.contains("moveArmy"));
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_vip"));

  // Passes the minute of the VIP bonus, while the one with an hour to go must stay.
  driver.skip(60'000);
  EXPECT_FALSE(game().SCENES.control(Scene::BONUS, "bonus_vip"));
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_attackArmy_25"));
}

TEST_F(RewardsWindows, TheBonusListWritesItsPercentsTheSameInPersian) {
  const Millis now = game().now() * 1000;
  config().bonus = {{"attackArmy_50", {.key = now + 3'600'000, .value = 50}}};
  for (const Language language : {Language::international, Language::far}) {
    game().set_language(language);
    game().SCENES.show(&svcBonus::create);
    const auto ends_with = [&](std::string_view end) {
      // Only the end of a text is compared, since a description may stand in front of the figure.
      return std::ranges::any_of(player.texts(), [&](const std::string& text) { return text.ends_with(end); });
    };
    EXPECT_TRUE(ends_with("+50%")) << static_cast<int>(language);
    EXPECT_FALSE(ends_with("%50+")) << static_cast<int>(language);
    game().SCENES.hide(Scene::BONUS);
  }
}

TEST_F(RewardsWindows, TheVipScreenTurnsInactiveWhenThePeriodEndsAndBrowsesTheLevels) {
  // Three seconds are left, enough to open the window while the period still runs and see it turn
  // at the next check.
  config().vip_info.time = (game().now() + 3) * 1000;
  player.tap_node("vip badge");
  player.wait_for(Scene::VIP_INFO);
  EXPECT_TRUE(player.shows_key("vip_info.active"));
  player.wait(svcVipInfo::check_period + 100);
  EXPECT_TRUE(player.shows_key("vip_info.deactive"));
  EXPECT_FALSE(player.shows_key("vip_info.duration"));

  const int level = config().vip_info.lvl;
  player.tap_node("vip_next");
  EXPECT_THAT(player.texts(), testing::Contains(game().TEXTS("vip_info.vip") + " " + std::to_string(level + 1)));
  EXPECT_TRUE(player.shows_key("vip_info.need"));
  // Two taps more than needed, to show that browsing stops at 1. At level 3 the browser stands at
  // 4, three taps reach 1, and five are made.
  for (int i = 0; i < level + 2; ++i) player.tap_node("vip_prev");
  EXPECT_THAT(player.texts(), testing::Contains(game().TEXTS("vip_info.vip") + " 1"));
  EXPECT_FALSE(player.shows_key("vip_info.need"));
}

TEST_F(RewardsWindows, AtVipLevelNoughtTheBrowserStartsThereAndItsRowsStayAsFirstDrawn) {
  config().vip_info.lvl = 0;
  player.tap_node("vip badge");
  player.wait_for(Scene::VIP_INFO);
  const auto text_of = [&](const std::string& name) {
    const auto node = game().SCENES.control(Scene::VIP_INFO, name);
    // A control that is absent or not visible gives "(hidden)", so a comparison fails with a
    // readable text where a null node would end the test.
    return node && node->visible() ? node.as<Text>()->text() : std::string("(hidden)");
  };
  const std::string vip = game().TEXTS("vip_info.vip");
  EXPECT_EQ(text_of("vip_browsed"), vip + " 0");
  for (const char* kind : svcVipInfo::list_ability) EXPECT_EQ(text_of(std::string("vip_value_") + kind), "0") << kind;
  player.tap_node("vip_prev");
  // Level 1 is where browsing down ends for other players; from 0 the arrow must not jump up to
  // it.
  EXPECT_EQ(text_of("vip_browsed"), vip + " 0") << "the left arrow never raises the level";

  player.tap_node("vip_next");
  EXPECT_EQ(text_of("vip_browsed"), vip + " 1");
  EXPECT_TRUE(player.shows_key("vip_info.need"));
  EXPECT_NE(text_of("vip_value_resourceCollection"), "0");
}

TEST_F(RewardsWindows, InPersianTheVipRowsPutTheirSignsAfterTheFigureAndThePointsStayAsWritten) {
  const auto figures = [this](const std::regex& form) {
    std::vector<std::string> found;
    for (const std::string& text : player.texts()) {
      if (std::regex_match(text, form)) found.push_back(text);
    }
    return found;
  };
  player.tap_node("vip badge");
  player.wait_for(Scene::VIP_INFO);
  // The forms sought are a gain such as "+12.5%" and points such as "120 /500". The whole text has
  // to match, so sentences containing figures are left out.
  const auto gains = figures(std::regex(R"(\+\d+(\.\d)?%)"));
  const auto points = figures(std::regex(R"(\d+ /\d+)"));
  ASSERT_FALSE(gains.empty());
  ASSERT_EQ(points.size(), 1);
  // Closed before the language changes, so that the rows are built anew in it.
  game().SCENES.hide(Scene::VIP_INFO);

  game().set_language(Language::far);
  player.tap_node("vip badge");
  player.wait_for(Scene::VIP_INFO);
  std::vector<std::string> mirrored;
  // Cuts off the first and last sign and puts them back the other way round: "+12.5%" gives "12.5"
  // and then "%12.5+". The lists are compared whole, so the order of the rows must stay too.
  for (const std::string& gain : gains) mirrored.push_back("%" + gain.substr(1, gain.size() - 2) + "+");
  EXPECT_EQ(figures(std::regex(R"(%\d+(\.\d)?\+)")), mirrored);
  // The points have one form in every language: gathered, " /" and the span.
  EXPECT_EQ(figures(std::regex(R"(\d+ /\d+)")), points);
}

class Promocodes : public RewardsWindows {
 protected:
  void enter(const std::string& code) {
    player.tap_node("promocode");
    player.type(code);
    player.press(Key::enter);
    player.tap_node("verify");
    player.wait(300);
  }
};

TEST_F(Promocodes, ACodeGivesItsGiftsOnceAndThenSaysItWasUsed) {
  game().SCENES.show<svcPromocode>();
  player.wait(1000);
  // Nothing has been typed, so the field holds its placeholder, which must not be sent as a code.
  player.tap_node("verify");
  EXPECT_TRUE(player.sent().empty()) << "the placeholder is no code";

  const Amount gold = config().res.of("gold");
  const Amount potions = config().items.items.of(2);
  enter("BRISOLT");
  EXPECT_EQ(config().res.of("gold"), gold + 5000);
  EXPECT_EQ(config().items.items.of(2), potions + 3);
  // The gifts are looked for after a further second and a half, as the window takes time to show
  // them.
  player.wait(1500);
  EXPECT_THAT(player.texts(), testing::Contains("x3"));
  player.tap_node("accept");
  player.wait(1000);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::PROMOCODE));

  game().SCENES.show<svcPromocode>();
  player.wait(1000);
  // The same code again: it gets the error for a used code, and the gold must stay at one gift's
  // worth.
  enter("BRISOLT");
  EXPECT_TRUE(player.shows_key("error_server.error_promocode_multiple"));
  EXPECT_EQ(config().res.of("gold"), gold + 5000);
  // This text gets a different error from the one for a used code, so the player can tell the two
  // apart.
  enter("..");
  EXPECT_TRUE(player.shows_key("error_server.error_promocode"));
}

}  // namespace
}  // namespace brisolt
