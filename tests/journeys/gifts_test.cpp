/*
 * Claims gifts of four kinds, ordinary, level, spring and the week's calendar, and checks what
 * each adds to the player's resources, items and list of claimed gifts. A claim goes to the
 * server, its reply updates CONFIG, and then a card opens for the player to close. Most checks
 * therefore come in pairs: the state right after the reply, and the card, which may come later or
 * not at all. Some tests replace the server's reply or change its world to reach a case directly.
 */
#include <gmock/gmock.h>

#include "core/lib_exit_game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/rewards/rules/gift_gains.h"
#include "economy/rewards/svc_daily_reward.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_event.h"
#include "economy/rewards/svc_gift_level.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

class Gifts : public TownJourney {
 protected:
  /// Asks the server for the week's gifts and opens the calendar on them, as the tutorial's town chapter does.
  void open_calendar() {
    // The scene is built from the reply, so it opens only once the answer is in, and wait_for()
    // covers that time.
    game().api.cgi_perform(game().cgi.gift.get_weekgift_status,
                           [this](const Reply& reply) { game().SCENES.show<svcDailyReward>({.response = reply}); });
    player.wait_for(Scene::DAILY_REWARD);
  }
};

TEST_F(Gifts, AGiftIsPaidOnceAndItsCardClosesAMomentAfterItsButton) {
  const Amount gold = config().res.of("gold");
  game().GIFT.get_gift(2, "First upgrade");
  player.wait(300);
  ASSERT_TRUE(game().GIFT.showed());
  EXPECT_TRUE(config().user_info.profile.has_claimed(2));
  EXPECT_GT(config().res.of("gold"), gold);
  EXPECT_THAT(player.texts(), testing::Contains("First upgrade"));

  // Taken after the first payment, so that the refused second claim can be shown to add nothing.
  const Amount paid = config().res.of("gold");
  player.tap_node("gift_ok");
  // The card fades after its button is tapped, so it still counts as shown for a moment.
  player.wait(450);
  EXPECT_FALSE(game().GIFT.showed());

  game().GIFT.get_gift(2, "First upgrade");
  player.wait(300);
  EXPECT_FALSE(game().GIFT.showed()) << "a refusal is silent";
  EXPECT_EQ(config().res.of("gold"), paid);
}

TEST_F(Gifts, AClaimWithoutATableLeavesTheOneHeld) {
  // A copy of the whole table, since the live one is what the reply might change.
  const Resources res = config().res;
  // The reply names items but no resources: the items are taken over, and the resources must stay
  // as they were rather than be emptied.
  player.wire.reply("gift.get_gift_user", R"({"success":1,"items":{"12":90}})");
  game().GIFT.get_gift(2, "First upgrade");
  player.wait(300);
  EXPECT_EQ(config().res, res);
  EXPECT_EQ(config().items.items.of(12), 90);
  player.tap_node("gift_ok");
  player.wait(450);

  player.wire.reply("gift.get_gift_user", R"({"success":1,"resources":{"gold":1}})");
  game().GIFT_LEVEL.get_gift(svcGiftLevel::gift_id_base + 3);
  player.wait(300);
  // A table in a reply replaces the one held and is not added to it, so gold falls to exactly 1.
  EXPECT_EQ(config().res.of("gold"), 1);
  EXPECT_EQ(config().items.items, (ItemCounts{{12, 90}})) << "the whole map of the first reply stays";
}

TEST_F(Gifts, ANewLevelPaysAtOnceAndShowsItsCardFiveAndAHalfSecondsLater) {
  const Amount rubies = config().res.of("ruby");
  player.push(R"({"action":"new_user_lvl","level":15})");
  player.wait(1000);
  EXPECT_GT(config().res.of("ruby"), rubies) << "the top panel shows the gift at once";
  EXPECT_FALSE(game().GIFT_LEVEL.showed());
  // One second of the delay has already passed, so this stops 100 ms after the card is due.
  player.wait(svcGiftLevel::card_delay - 1000 + 100);
  ASSERT_TRUE(game().GIFT_LEVEL.showed());
  EXPECT_TRUE(player.shows_key("gift_level.title"));
  player.wait(5000);
  player.tap_node("level_ok");
  EXPECT_FALSE(game().GIFT_LEVEL.showed());
}

TEST_F(Gifts, ALogoutDropsTheLevelCardStillToCome) {
  player.push(R"({"action":"new_user_lvl","level":15})");
  player.wait(1000);
  game().libEXIT.start({});
  // Together with the second before the logout this runs past the moment when the card would have
  // opened.
  player.wait(svcGiftLevel::card_delay);
  EXPECT_FALSE(game().GIFT_LEVEL.showed());
}

TEST_F(Gifts, ASpringGiftShowsItsThingAndGemsOnceAndARefusalCountsItAsTaken) {
  const auto& reference_things = game().REFERENCE.things;
  ASSERT_FALSE(reference_things.empty());
  const ThingId thing = reference_things.begin()->first;
  const Amount held = config().things.list.of(thing);
  const Amount wood = config().res.of("wood");
  svcLoader& loader = game().SCENES.get<svcLoader>();
  // Puts up the small loading cover by hand, to check that the gift's reply takes it down. The
  // refused claim further below is checked the same way.
  loader.mini_load_show();
  game().gift_event.get_gift(503, "Spring");
  player.wait(300);
  ASSERT_TRUE(game().gift_event.showed());
  EXPECT_FALSE(loader.mini_bg);
  EXPECT_EQ(config().things.list.of(thing), held + 1) << "the wrapped record replaces the things held";
  EXPECT_EQ(config().res.of("wood"), wood + 5000);
  EXPECT_TRUE(config().user_info.profile.has_claimed(503));
  const std::string name = game().TEXTS("things", reference_things.begin()->second.name);
  EXPECT_THAT(player.texts(), testing::Contains(testing::HasSubstr(name)));
  player.tap_node("spring_gift_ok");
  EXPECT_FALSE(game().gift_event.showed());

  // Gems come as resources and show among the items; a second claim is refused.
  game().gift_event.get_gift(501, "Spring");
  player.wait(300);
  EXPECT_TRUE(game().gift_event.showed());
  player.tap_node("spring_gift_ok");
  loader.mini_load_show();
  // The size is noted after 501 was claimed once. The refused claim adds one more entry even so,
  // which keeps the game from offering a gift the server will not give.
  const auto gifts = config().user_info.profile.gifts.size();
  game().gift_event.get_gift(501, "Spring");
  player.wait(300);
  EXPECT_FALSE(game().gift_event.showed());
  EXPECT_FALSE(loader.mini_bg);
  EXPECT_TRUE(player.shows_key("error_server.error_event_gifts"));
  EXPECT_EQ(config().user_info.profile.gifts.size(), gifts + 1) << "a refused gift counts as taken";
}

TEST_F(Gifts, TheCalendarGivesTodaysGiftOnceAndStaysUntilItIsTaken) {
  // A veteran has taken today's gift at the first sign-in of the day.
  driver.server().realm().world.players.at(config().user_info.id).progress.week_taken = -1;
  open_calendar();
  player.back();
  // Back is ignored while a gift can still be taken; after it is taken, the same key closes the
  // calendar.
  EXPECT_TRUE(game().SCENES.is_showed(Scene::DAILY_REWARD)) << "today's gift waits";
  const Amount gold = config().res.of("gold");
  player.tap_node("obtain");
  player.wait(300);
  EXPECT_EQ(config().res.of("gold"), gold + 2000);
  player.back();
  EXPECT_FALSE(game().SCENES.is_showed(Scene::DAILY_REWARD));

  open_calendar();
  // The button is missing altogether, not merely hidden, when nothing is left to take today.
  EXPECT_FALSE(game().SCENES.control(Scene::DAILY_REWARD, "obtain")) << "taken today";
  player.back();

  // A full day on, the calendar moves to its next gift, which is food instead of gold.
  driver.skip(24 * 3600 * 1000);
  open_calendar();
  const Amount food = config().res.of("food");
  player.tap_node("obtain");
  player.wait(300);
  EXPECT_EQ(config().res.of("food"), food + 5000) << "the second day's gift";
}

}  // namespace
}  // namespace brisolt
