/*
 * Checks the story told to a new player: that it follows registration, holds back the first
 * level's card, keeps its captions to their times and stops its music at the end. One group of
 * tests goes through a real sign-in, and the other opens the story alone with no server and no
 * town.
 */
#include "account/svc_prehistory.h"

#include "core/game.h"
#include "economy/rewards/svc_gift_level.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "support/account_steps.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr auto story_event = "new_account_registered_prehistory_started";

class Newcomer : public Launched {
 protected:
  Newcomer() : Launched({.start = Start::beginner}) {}
};

TEST_F(Newcomer, IsRegisteredOnTheSpotAndToldTheStory) {
  player.sign_in_and_load();
  const auto sent = player.sent();
  // The login is tried and then the registration, with no form in between. The event below is
  // still counted once for the two requests.
  EXPECT_THAT(sent, testing::IsSupersetOf({"login_google", "reg_google"}));
  EXPECT_THAT(player.device.record.events, Contains("player_login").Times(1));

  player.wait_for_text("stormy sea");
  EXPECT_EQ(game().engine.audio.playing(static_cast<int>(Channel::background)), "trailer_int.mp3");
  player.tap_key("prehistory.skip");
  EXPECT_FALSE(player.is_open(Scene::PREHISTORY));
  EXPECT_NE(game().engine.audio.playing(static_cast<int>(Channel::background)), "trailer_int.mp3");
  EXPECT_THAT(player.device.record.events, Contains(story_event).Times(1));
}

TEST_F(Newcomer, IsShownTheFirstLevelsCardOnceTheStoryIsOver) {
  player.sign_in_and_load();
  player.wait_for_text("stormy sea");
  player.wait(12'000);
  // The wait is longer than the card needs after the story, so only the story can be holding it
  // back.
  EXPECT_FALSE(game().GIFT_LEVEL.showed()) << "the card waits for the story";
  player.tap_key("prehistory.skip");
  player.wait(3'000);
  EXPECT_TRUE(game().GIFT_LEVEL.showed());
}

using Story = Offline;

TEST_F(Story, KeepsItsTimesAndEndsByItself) {
  game().SCENES.show<svcPrehistory>();
  // Times are counted from the opening, and 0 means that no caption is shown.
  const std::pair<Millis, int> captions[] = {{11'000, 1}, {16'000, 2}, {20'000, 3},
                                             {25'500, 4}, {29'000, 0}, {33'000, 5}};
  Millis now = 0;
  for (const auto& [time, shown] : captions) {
    // The exchange turns times from the start into steps: after 11'000 the entry for 16'000 waits
    // 5'000.
    player.wait(time - std::exchange(now, time));
    // All five captions are checked each time, so one that stays too long fails as well.
    for (int caption = 1; caption <= 5; ++caption) {
      EXPECT_EQ(player.shows_key("prehistory.caption." + std::to_string(caption)), caption == shown) << time;
    }
  }
  player.wait(2000);
  EXPECT_THAT(player.screens(), IsEmpty());
  EXPECT_EQ(game().engine.audio.playing(static_cast<int>(Channel::background)), "") << "there is no town to hear";
}

TEST_F(Story, ClosedInItsFirstSecondLeavesNothingBehind) {
  game().SCENES.show<svcPrehistory>();
  // The story is closed before any time has passed. The wait then shows that its start was
  // cancelled, as neither a picture nor the event turns up later.
  player.back();
  player.wait(2000);
  EXPECT_THAT(player.pictures(), IsEmpty());
  EXPECT_THAT(player.device.record.events, Not(Contains(story_event)));
}

}  // namespace
}  // namespace brisolt
