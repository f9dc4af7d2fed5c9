/*
 * Drives the rewarded-video button from its wait through the video to the claim of rubies, and
 * checks that a reward is granted only when the video was watched and the server agrees.
 * `CONFIG.ads` holds the moment from which the next video is allowed, and the tests move it
 * instead of waiting for half an hour. One group of tests plays videos on the simulated service,
 * and the other talks to the device's own.
 */
#include "account/ads/lib_ads.h"
#include "account/ads/lib_ads_btn.h"
#include "account/ads/simulated_ads.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "engine/scene/group.h"
#include "engine/scene/node.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

std::vector<std::string> names(const std::vector<drive::Sent>& sent) {
  std::vector<std::string> all;
  for (const auto& each : sent) all.push_back(each.name);
  return all;
}

/// The town of the "simulator" environment, where the stand-in plays the videos.
class RewardedAds : public Journey {
 protected:
  // Needs `CONFIG.ads` to be set. The result is zero or negative once the button is ready.
  Seconds wait_left() const { return *game().CONFIG.ads - game().now(); }

  void show_ready_button() {
    // The order matters. Starting the service puts the simulated videos in place, and showing the
    // button pushes the moment to at least 30 seconds ahead. Only after that can the moment be set
    // to now, and `work_btn` makes the button take notice at once.
    game().ADS.init();
    game().ADS_BTN.show_btn(game().SCENES.layer(Layer::screens));
    game().CONFIG.ads = game().now();
    game().ADS_BTN.work_btn();
  }

  /// Plays the video and closes it after `watched`.
  void watch(Millis watched) {
    player.tap_node("ads_touch");
    player.wait(watched);
    player.tap_node("ads_close");
  }
};

TEST_F(RewardedAds, EveryShowingWaitsAtLeastHalfAMinuteAndTheFirstHalfAnHour) {
  struct Case {
    std::optional<Seconds> left;
    Seconds expected;
  };
  // With no moment saved the wait is 1800 seconds. A saved one is raised to at least 30, so 10 and
  // -500 both become 30, while 300 is kept.
  for (const Case& each : {Case{{}, 1800}, Case{10, 30}, Case{-500, 30}, Case{300, 300}}) {
    // The button is hidden and the moment cleared in each round, because the wait is worked out
    // when the button is shown.
    game().ADS_BTN.hide();
    game().CONFIG.ads.reset();
    if (each.left) game().CONFIG.ads = game().now() + *each.left;
    game().ADS_BTN.show_btn(game().SCENES.layer(Layer::screens));
    EXPECT_EQ(wait_left(), each.expected) << each.left.value_or(0);
    EXPECT_FALSE(game().ADS_BTN.GUI.btn->visible());
  }
}

TEST_F(RewardedAds, TheWaitingButtonSlidesAwayAfterTwentySecondsAndComesBackWhenReady) {
  game().CONFIG.ads = game().now() + 1000;
  game().ADS_BTN.show_btn(game().SCENES.layer(Layer::screens));
  const double start = game().ADS_BTN.GUI.ruby->x();
  player.wait(15'000);
  EXPECT_DOUBLE_EQ(game().ADS_BTN.GUI.ruby->x(), start);
  // That makes 22 seconds in all, which leaves two for the slide after the twenty of standing
  // still.
  player.wait(7'000);
  EXPECT_TRUE(game().ADS_BTN.slid_away());
  EXPECT_LT(game().ADS_BTN.GUI.ruby->x(), 0);

  game().CONFIG.ads = game().now();
  player.wait(2'000);
  EXPECT_FALSE(game().ADS_BTN.slid_away());
  EXPECT_DOUBLE_EQ(game().ADS_BTN.GUI.ruby->x(), start);
  EXPECT_TRUE(player.shows_key("ads.get"));
}

TEST_F(RewardedAds, TheFakeVideoCountsDownAndOnlyAWatchedOneLeadsToTheClaim) {
  show_ready_button();
  player.tap_node("ads_touch");
  EXPECT_TRUE(player.shows("ADS REWARDED VIDEO"));
  EXPECT_TRUE(player.shows("3"));
  player.wait(1000);
  EXPECT_TRUE(player.shows("2"));
  player.tap_node("ads_close");  // Too early.
  EXPECT_FALSE(player.shows("ADS REWARDED VIDEO"));
  EXPECT_FALSE(player.is_open(Scene::MSG));

  const Amount rubies = game().CONFIG.res["ruby"];
  // The countdown starts at 3, so 3.2 seconds are just enough for the video to count as watched.
  watch(3'200);
  ASSERT_TRUE(player.is_open(Scene::MSG));
  // Watching alone sends nothing. The claim goes out with the "yes" in the box.
  EXPECT_TRUE(player.sent().empty());
  player.tap_node("yes");
  EXPECT_THAT(names(player.sent()), Contains("users.get_ruby_ads"));
  EXPECT_EQ(game().CONFIG.res["ruby"], rubies + 5);
  EXPECT_NEAR(wait_left(), libAdsBtn::tick_tick, 1);
  EXPECT_FALSE(game().ADS_BTN.GUI.btn->visible());
}

TEST_F(RewardedAds, ARefusedOrLostClaimKeepsTheButtonReady) {
  struct Case {
    const char* name;
    std::function<void(drive::Wire&)> answer;
    const char* toast_key;
  };
  // Only a `success` of 1 grants the reward. The second reply carries resources to show that they
  // are ignored with any other value.
  const std::vector<Case> cases{
      {"refused", [](drive::Wire& wire) { wire.reply("users.get_ruby_ads", R"({"success":0})"); }, "gui.error_ads_2.2"},
      {"success 2",
       [](drive::Wire& wire) { wire.reply("users.get_ruby_ads", R"({"success":2,"resources":{"ruby":1}})"); },
       "gui.error_ads_2.2"},
      {"no reply", [](drive::Wire& wire) { wire.drop("users.get_ruby_ads"); }, "error_server.connect"},
      {"no JSON", [](drive::Wire& wire) { wire.reply("users.get_ruby_ads", "<html>"); }, "error_server.connect"},
  };
  show_ready_button();
  // A failed claim leaves the button ready, so every round starts from the state that the last one
  // left.
  for (const Case& each : cases) {
    const Amount rubies = game().CONFIG.res["ruby"];
    each.answer(player.wire);
    watch(3'200);
    player.tap_node("yes");
    EXPECT_TRUE(player.shows_key(each.toast_key)) << each.name;
    EXPECT_LE(wait_left(), 0) << each.name;
    EXPECT_EQ(game().CONFIG.res["ruby"], rubies) << each.name;
    EXPECT_TRUE(game().ADS_BTN.GUI.btn->visible()) << each.name;
    // Neighbouring cases expect the same toast, so the old one must be gone before the next is
    // looked for.
    player.wait(4'000);
  }
}

TEST_F(RewardedAds, AClaimWithoutResourcesStillStartsTheWait) {
  show_ready_button();
  // The wait has to start even though this reply has no resources to apply.
  player.wire.reply("users.get_ruby_ads", R"({"success":1})");
  watch(3'200);
  player.tap_node("yes");
  EXPECT_NEAR(wait_left(), libAdsBtn::tick_tick, 1);
}

TEST_F(RewardedAds, TheServerGrantsOneRewardInHalfAnHour) {
  show_ready_button();
  watch(3'200);
  player.tap_node("yes");
  const Amount rubies = game().CONFIG.res["ruby"];
  // Lifting the client's own wait lets a second claim reach the server, so it is the server's
  // limit that refuses here.
  game().CONFIG.ads = game().now();
  watch(3'200);
  player.tap_node("yes");
  EXPECT_TRUE(player.shows_key("gui.error_ads_2.2"));
  EXPECT_EQ(game().CONFIG.res["ruby"], rubies);
}

TEST_F(RewardedAds, TheStandInsScreensLieAboveAllAndTheBannerHides) {
  game().ADS.init();
  EXPECT_TRUE(game().ADS.show_banner());
  EXPECT_TRUE(player.shows("ADS BANNER"));
  game().ADS.hide_banner();
  EXPECT_FALSE(player.shows("ADS BANNER"));

  int skipped = 0;
  // Closing an interstitial counts as a skip, and the success callback fails the test if it is
  // called.
  EXPECT_TRUE(game().ADS.show_interstitial({.success = [] { FAIL(); }, .skip = [&skipped] { ++skipped; }}));
  EXPECT_TRUE(player.shows("ADS INTERSTITIAL"));
  player.tap_node("ads_close");
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(player.shows("ADS INTERSTITIAL"));
}

/// The device's own service, which the stand-in replaces only once it is started in the "simulator" environment.
class NoAds : public Journey {};

TEST_F(NoAds, AButtonWithoutAVideoSaysSoAtEveryTouch) {
  // `ADS.init` is not called in this test, so the answer comes from the device's service.
  player.device.answers.has_ads = false;
  game().ADS_BTN.show_btn(game().SCENES.layer(Layer::screens));
  game().CONFIG.ads = game().now();
  game().ADS_BTN.work_btn();
  EXPECT_TRUE(player.shows_key("ads.load"));

  // The second touch shows that closing the message doesn't stop it from coming up again.
  for (int touch = 0; touch < 2; ++touch) {
    player.tap_node("ads_touch");
    EXPECT_TRUE(player.shows_key("gui.error_ads_2.2"));
    player.tap_key("gui.error_ads_2.3");
  }
  EXPECT_TRUE(player.device.record.ads.empty());
  EXPECT_THAT(names(player.sent()), Not(Contains("users.get_ruby_ads")));
}

TEST_F(NoAds, TheServicesPhasesGiveOneCallbackForEachVideo) {
  int watched = 0;
  int skipped = 0;
  ASSERT_TRUE(game().ADS.show_rewarded_video({.success = [&] { ++watched; }, .skip = [&] { ++skipped; }}));
  EXPECT_THAT(player.device.record.ads, testing::ElementsAre(AdType::rewarded_video));
  // The end of playback followed by the closing makes one success. The second `closed` finds no
  // video waiting and must call neither callback.
  game().ADS.adListener(AdPhase::playback_ended);
  game().ADS.adListener(AdPhase::closed);
  game().ADS.adListener(AdPhase::closed);
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(skipped, 0);
}

}  // namespace
}  // namespace brisolt
