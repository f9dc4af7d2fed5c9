/*
 * Checks what two social networks do with the account they obtain, on a phone platform and on the
 * desktop. Each test sets the simulated device's answer or fills in the email form, calls auth(),
 * and then reads GOOGLE.refused() or the gone counter. Both counters run on through a test, so the
 * order of the steps fixes the expected numbers. Neither network may send a request or set did.
 */
#include "account/social/lib_google.h"
#include "account/social/svc_facebook.h"
#include "account/social/svc_vk.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "engine/scene/group.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::IsEmpty;

class SocialSignIn : public Offline {
 protected:
  // The callback copies platform, so it stays valid after the constructor's parameter is gone.
  explicit SocialSignIn(std::string platform = "Android")
      : Offline({.adjust = [platform](Settings& settings) {
          settings.platform_name = platform;
          settings.vk_app_id = "5551234";
        }}) {}

  void expect_nobody_signed_in() {
    EXPECT_EQ(game().CONFIG.did, "");
    EXPECT_THAT(player.sent(), IsEmpty());
  }
};

class SocialSignInOnTheDesktop : public SocialSignIn {
 protected:
  SocialSignInOnTheDesktop() : SocialSignIn("Win") {}
};

TEST_F(SocialSignIn, TheFirstNetworksAccountIsHandedOnAndSignsNobodyIn) {
  // The case without a user comes first because refused() is a running count: it must still be 0
  // there and reach 1 with "77".
  for (const std::optional<std::string>& user_id : {std::optional<std::string>(), std::optional<std::string>("77")}) {
    player.device.answers.social_user_id = user_id;
    svcFacebook facebook(game());
    facebook.auth();
    player.wait(100);
    EXPECT_EQ(game().GOOGLE.refused(), user_id ? 1 : 0);
  }
  expect_nobody_signed_in();
}

TEST_F(SocialSignIn, TheSecondNetworkGoesOnOnlyAfterASignIn) {
  svcVK vk(game());
  player.device.answers.social_user_id.reset();
  vk.auth();
  player.wait(100);
  EXPECT_EQ(vk.gone, 0);
  player.device.answers.social_user_id = "88";
  vk.auth();
  player.wait(100);
  EXPECT_EQ(vk.gone, 1);
  vk.auth();  // Signed in already.
  // Nothing waits between the call and this check, so the count must rise within auth() itself.
  EXPECT_EQ(vk.gone, 2);
  EXPECT_EQ(game().GOOGLE.refused(), 0);
  expect_nobody_signed_in();
}

TEST_F(SocialSignInOnTheDesktop, TheEmailFormGoesWhenSubmittedAndOnlyTheFirstNetworkHandsItOn) {
  svcFacebook facebook(game());
  facebook.auth();
  ASSERT_TRUE(facebook.GR);
  player.tap_node("form");
  player.type("anna@example.com");
  player.press(Key::enter);
  EXPECT_FALSE(facebook.GR);
  EXPECT_EQ(game().GOOGLE.refused(), 1);

  svcVK vk(game());
  vk.auth();
  ASSERT_TRUE(vk.GR);
  player.tap_node("form");
  player.type("anna@example.com");
  player.press(Key::enter);
  EXPECT_FALSE(vk.GR);
  // Still the 1 left by the first network; the second adds nothing.
  EXPECT_EQ(game().GOOGLE.refused(), 1);
  expect_nobody_signed_in();
}

}  // namespace
}  // namespace brisolt
