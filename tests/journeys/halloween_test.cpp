/*
 * Plays the Halloween event window through taps on its nodes and compares the outcome with the
 * game's item counts, its resources and the calls sent to the server. A test opens the window,
 * brews by tapping "kotel", waits for the answer and then looks at the texts and controls. The
 * test server answers by itself unless a test scripts, through player.wire, another reply or a
 * delay, and that has to be done before the tap or the opening that makes the call. Brewing needs
 * a recipe's items, and the prize needs the points that a brew brings, so the prize tests brew
 * first.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "events/rules/halloween.h"
#include "events/rules/halloween_prize_table.h"
#include "events/svc_event_halloween.h"
#include "support/journey.h"
#include "town/lib_town.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

class Halloween : public Journey {
 protected:
  // Reads the count in the game's own state, so it changes only once an answer has been taken in.
  Amount held(ItemId id) const { return game().CONFIG.items.items.of(id); }
  void open() {
    game().SCENES.show<svcEventHalloween>();
    player.wait(1600);
  }
  // Counts the brews sent since player.sent() was last called, because that call empties the list
  // it returns. A bare player.sent() in a test therefore starts the count afresh, and two checks
  // in a row never count the same brew twice.
  int mixes_sent() {
    const auto sent = player.sent();
    return static_cast<int>(
        std::ranges::count_if(sent, [](const auto& s) { return s.name == "users.set_mix_halloween"; }));
  }
  // The control is dereferenced unchecked, so the window has to be open. The label stays in the
  // scene when it is hidden, which is why visibility is asked rather than existence.
  bool label_shown() { return game().SCENES.control(Scene::EVENT_HALLOWEEN, "hlw_mix")->visible(); }
};

TEST_F(Halloween, ABrewTakesTheRichestRecipeAndCountsThePointsUp) {
  // This test comes in through the town's event list instead of open(), so the way a player takes
  // is covered as well.
  game().libTOWN.event_build();
  player.wait_for(Scene::GAME_EVENTS);
  player.tap_node("event_helloween");
  player.wait_for(Scene::EVENT_HALLOWEEN);
  player.wait(1600);
  ASSERT_TRUE(label_shown());
  // Drops the calls made while opening, so that only the brews below are counted.
  player.sent();
  player.tap_node("kotel");
  player.tap_node("kotel");  // Within the debounce.
  player.wait(2000);
  EXPECT_EQ(mixes_sent(), 1);
  EXPECT_EQ(held(2030), 6);
  EXPECT_EQ(held(2031), 3);
  EXPECT_EQ(held(2032), 2);
  EXPECT_TRUE(player.shows("50"));

  // The wait above has outlasted the debounce, so this tap is a brew of its own. The count is 1
  // again because the check before it emptied the list, while the points add up from 50 to 100.
  player.tap_node("kotel");
  player.wait(2000);
  EXPECT_EQ(mixes_sent(), 1);
  EXPECT_TRUE(player.shows("100"));
}

TEST_F(Halloween, WithoutARecipeTheCauldronIsClosed) {
  // The shortage is written into the game's state alone. The cauldron has to judge by those counts
  // itself, since no brew may even be sent.
  game().CONFIG.items.items[2030] = 1;
  game().CONFIG.items.items[2031] = 1;
  game().CONFIG.items.items.erase(2032);
  player.wire.reply("users.get_info_halloween", R"({"success":0})");
  // Shown without open() so that the message can be checked after 300 ms. The further 1300 ms make
  // up the 1600 that open() waits.
  game().SCENES.show<svcEventHalloween>();
  player.wait(300);
  EXPECT_TRUE(player.shows_key("error_server.error_event_info"));
  player.wait(1300);
  EXPECT_FALSE(label_shown());
  player.sent();
  player.tap_node("kotel");
  player.wait(500);
  EXPECT_EQ(mixes_sent(), 0);
}

TEST_F(Halloween, ThePrizeIsTakenOnceAndThenClosesTheCauldron) {
  open();
  player.tap_node("kotel");
  player.wait(2000);
  // Taken after the brew and before the prize, so that only the prize can account for the rise in
  // gold.
  const Amount gold = game().CONFIG.res.of("gold");
  player.tap_node("hlw_prize");
  player.wait(800);
  EXPECT_GT(game().CONFIG.res.of("gold"), gold);
  EXPECT_TRUE(game().SCENES.control(Scene::EVENT_HALLOWEEN, "hlw_reward"));
  EXPECT_FALSE(game().SCENES.control(Scene::EVENT_HALLOWEEN, "hlw_prize"));
  EXPECT_FALSE(label_shown());

  player.tap_node("hlw_reward_ok");
  player.tap_node("hlw_exit");
  player.wait(500);
  // The window must really be gone here, or the second open() would prove nothing about a prize
  // remembered beyond the window's own life.
  ASSERT_FALSE(player.is_open(Scene::EVENT_HALLOWEEN));
  open();
  EXPECT_FALSE(game().SCENES.control(Scene::EVENT_HALLOWEEN, "hlw_prize"));
  EXPECT_FALSE(label_shown());
}

TEST_F(Halloween, InPersianThePrizesCountsCarryTheirSignAfterTheNumber) {
  game().set_language(Language::far);
  open();
  player.tap_node("kotel");
  player.wait(2000);
  // A prize of three chests of item 30 and one thing.
  ASSERT_FALSE(game().REFERENCE.things.empty());
  // Whichever thing comes first in the reference will do, since its name plays no part in the
  // checks.
  const ThingId thing = game().REFERENCE.things.begin()->first;
  const Things& owned = game().CONFIG.things;
  // The answer carries new totals, not gains. With 5 chests held it would say 8, and the card has
  // to show the difference, 3, in the form "3x".
  player.wire.reply("users.get_reward_halloween",
                    fmt::format(R"({{"success":1,"items":{{"30":{}}},"things":{{"list":{{"{}":{}}},"slots":{{}}}}}})",
                                held(30) + 3, thing, owned.list.of(thing) + 1));
  player.tap_node("hlw_prize");
  player.wait(800);
  ASSERT_TRUE(game().SCENES.control(Scene::EVENT_HALLOWEEN, "hlw_reward"));
  const std::vector<std::string> texts = player.texts();
  EXPECT_THAT(texts, Contains("3x"));
  EXPECT_THAT(texts, Not(Contains("x3")));
  // The thing's line begins with text that this test does not fix, so only its tail is compared.
  const auto ends_with = [&](const std::string& tail) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.ends_with(tail); });
  };
  EXPECT_TRUE(ends_with(" - 1x")) << "the thing's count, as every count on the card";
  EXPECT_FALSE(ends_with(" - x1"));
}

// The rules page heads the prize table's columns, the places over the place numbers and the prizes over what they
// win, and right to left the columns stand in reverse order.
TEST_F(Halloween, TheRulesPageHeadsEachColumnOfThePrizeTable) {
  for (const Language language : {Language::international, Language::ru, Language::far}) {
    SCOPED_TRACE(static_cast<int>(language));
    game().set_language(language);
    open();
    player.tap_node("hlw_desc");
    player.wait(500);
    // Which table is drawn is told by the picture in sight, not assumed from the language. The
    // columns are then taken from the same table as the picture, so the two cannot disagree.
    std::optional<halloween::PrizeTable> table;
    Bounds picture;
    for (const drive::Seen& seen : drive::look(game().engine.stage, drive::Label::picture)) {
      for (const bool right_to_left : {false, true}) {
        if (seen.label == "events/halloween/" + std::string(halloween::prize_table(right_to_left).picture)) {
          table = halloween::prize_table(right_to_left);
          picture = seen.bounds;
        }
      }
    }
    ASSERT_TRUE(table) << "the prize table is in sight";
    const auto header = [&](const char* key) {
      return player.find(drive::Label::text, game().TEXTS("halloween_event." + std::string(key))).bounds;
    };
    for (const auto& [key, column] : {std::pair{"place", table->place}, std::pair{"prizes", table->prizes}}) {
      const Bounds words = header(key);
      // A column's bounds are fractions of the picture's width. With the picture at 100, 400 wide,
      // a column from 0.25 to 0.5 spans 200 to 300, and the heading's words must fit inside that.
      EXPECT_GE(words.left, picture.left + column.from * picture.width()) << key;
      EXPECT_LE(words.right, picture.left + column.to * picture.width()) << key;
      EXPECT_LE(words.bottom, picture.top) << key;
    }
    EXPECT_EQ(header("place").left > header("prizes").left, language == Language::far);
    // Closed at the end of each round, so that the next open() builds the window in the next
    // language.
    game().SCENES.hide(Scene::EVENT_HALLOWEEN);
  }
}

TEST_F(Halloween, ARefusedPrizeLeavesTheButtonAwayUntilTheNextOpening) {
  open();  // No points yet, so the server refuses.
  player.tap_node("hlw_prize");
  player.wait(800);
  EXPECT_TRUE(player.shows_key("error_server.error_event_gifts"));
  // The button goes after a refusal too, not only after a prize was given.
  EXPECT_FALSE(game().SCENES.control(Scene::EVENT_HALLOWEEN, "hlw_prize"));
}

TEST_F(Halloween, ABrewAnsweredAfterLeavingIsKeptAndDrawsNothing) {
  open();
  // The answer takes a second, so player.back() leaves the window while the brew is still under
  // way.
  player.wire.delay("users.set_mix_halloween", 1000);
  player.tap_node("kotel");
  player.back();
  player.wait(2000);
  EXPECT_FALSE(player.is_open(Scene::EVENT_HALLOWEEN));
  // Two is what a finished brew leaves of this item, so the late answer was taken into the game's
  // state although its window had gone.
  EXPECT_EQ(held(2032), 2);
}

}  // namespace
}  // namespace brisolt
