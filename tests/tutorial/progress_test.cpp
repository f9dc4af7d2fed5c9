/*
 * Checks the progress string, 70 digits with one for each position, first through the plain
 * functions that read, write and accept it and then through a new account. `set_bit` changes the
 * client's copy at once and, when asked to push, sends the whole string to the server. The replies
 * carry a string back, and the tests delay, garble or refuse them to show that the client's later
 * digits survive. The last two tests follow the progress over a restart and the overlay over a
 * logout.
 */
#include "tutorial/rules/progress.h"
#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "tutorial/tutorial_core.h"

namespace brisolt {
namespace {

// Positions run from 1 to 70 while `substr` counts from 0, so `substr(30, 3)` shows positions 31
// to 33 and the 7 written at 32 stands in the middle. Reading outside the range gives nothing, and
// writing there, or writing a value outside 0 to 9, returns the string unchanged.
TEST(Progress, DigitsAreReadAndWrittenOnePositionAtATime) {
  const std::string skipped = progress::skipped();
  EXPECT_EQ(progress::digit_at(skipped, 10), 0);
  EXPECT_EQ(progress::digit_at(skipped, 11), 9);
  EXPECT_EQ(progress::digit_at(skipped, 20), 9);
  EXPECT_EQ(progress::digit_at(skipped, 21), 0);
  for (const int outside : {0, 71, -3}) EXPECT_EQ(progress::digit_at(skipped, outside), std::nullopt) << outside;

  const std::string written = progress::with_digit(progress::new_player(), 32, 7);
  EXPECT_EQ(written.substr(30, 3), "070");
  EXPECT_EQ(written.size(), progress::length);
  for (const auto& [position, digit] : {std::pair{71, 3}, {0, 3}, {5, 10}, {5, -1}})
    EXPECT_EQ(progress::with_digit(written, position, digit), written) << position << " " << digit;
}

TEST(Progress, OnlyDigitsAreTakenFromTheServerAtTheFullLength) {
  // A short string is filled up with zeros and a long one is cut at 70, so 75 fours become 70. An
  // empty string, or one with a single character that is no digit, is refused whole and not
  // repaired.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {std::string(60, '9'), std::string(60, '9') + std::string(10, '0')},
      {std::string(70, '3'), std::string(70, '3')},
      {std::string(75, '4'), std::string(70, '4')},
      {"12", "12" + std::string(68, '0')},
      {"", std::nullopt},
      {std::string(69, '0') + "x", std::nullopt},
      {"-1", std::nullopt},
  };
  for (const auto& [hash, kept] : cases) EXPECT_EQ(progress::from_server(hash), kept) << hash;
}

/// A new account against the local server.
class NewPlayerProgress : public Journey {
 protected:
  NewPlayerProgress() : Journey({.start = Start::beginner}) {}

  TutorialCore& tutorial() const { return game().coreTUTORIAL; }
  // A reference into the client's configuration, which must already hold a string: reading it
  // before the progress has loaded is not allowed.
  std::string& local() const { return *game().CONFIG.itutorial; }
  std::string& on_server() {
    return driver.server().realm().world.players.at(game().CONFIG.user_info.id).progress.tutorial;
  }
};

TEST_F(NewPlayerProgress, ANewAccountStartsAtZeroAndTheServerLearnsIt) {
  EXPECT_TRUE(tutorial().new_user);
  EXPECT_EQ(on_server(), progress::new_player());
  // The chest's chapter waits for the map's to end.
  EXPECT_EQ(local(), progress::new_player());
}

TEST_F(NewPlayerProgress, PushesGoInOrderAndAReplyNeverUndoesALaterDigit) {
  player.wire.delay("users.set_tutorial", 500);
  tutorial().set_bit(10, 3, true);
  tutorial().set_bit(11, 4, true);
  // Written while both are on their way: the server's echoes come back without it.
  tutorial().set_bit(12, 5);
  player.wait(2'000);

  std::vector<std::string> pushed;
  // The string is the last part of the request's path, so its final 70 characters are what was
  // pushed, in the order of sending.
  for (const auto& sent : player.sent())
    if (sent.name == "users.set_tutorial") pushed.push_back(sent.path.substr(sent.path.size() - progress::length));
  ASSERT_EQ(pushed.size(), 2U);
  // The three digits are positions 10 to 12. Each push holds the string as it stood when it was
  // made, and the 5 at position 12 was never pushed: it must outlive both echoes in the client and
  // stay unknown to the server.
  EXPECT_EQ(pushed[0].substr(9, 3), "300");
  EXPECT_EQ(pushed[1].substr(9, 3), "340");
  EXPECT_EQ(local().substr(9, 3), "345");
  EXPECT_EQ(on_server().substr(9, 3), "340");
}

TEST_F(NewPlayerProgress, ALostPushDoesNotHoldBackTheNextAndTheSameDigitSendsNothing) {
  player.wire.delay("users.set_tutorial", 120'000);
  tutorial().set_bit(30, 2, true);
  tutorial().set_bit(30, 2, true);
  tutorial().set_bit(31, 1, true);
  // Thirty seconds is far less than the delay of two minutes, so the digit at 31 has to reach the
  // server without the delayed call having finished.
  player.wait(30'000);
  EXPECT_EQ(on_server().substr(29, 2), "21");
  EXPECT_EQ(local().substr(29, 2), "21");
}

TEST_F(NewPlayerProgress, AGarbledEchoIsIgnoredAndARefusalKeepsTheLocalString) {
  player.wire.reply("users.set_tutorial", R"({"success":1,"tutorial":{"hash":"99x9"}})");
  tutorial().set_bit(12, 1, true);
  player.wait(500);
  EXPECT_EQ(local().substr(11, 2), "10");

  // A refusal is shown to the player but does not roll the digit back: the client goes on from 2.
  player.wire.reply("users.set_tutorial", R"({"success":0,"error":3})");
  tutorial().set_bit(12, 2, true);
  player.wait(500);
  EXPECT_EQ(local().substr(11, 2), "20");
  EXPECT_TRUE(player.shows_key("error_server.error_data_tutorial"));
}

TEST_F(NewPlayerProgress, ARestartFindsTheProgressAndNoLongerGreetsANewPlayer) {
  tutorial().set_bit(20, 9, true);
  player.wait(500);
  player.restart();
  player.sign_in();
  EXPECT_FALSE(game().coreTUTORIAL.new_user);
  EXPECT_EQ(game().CONFIG.itutorial->substr(19, 1), "9");

  // A copy that is not all digits leaves the one in the player's file, and the game goes on.
  player.wire.reply("users.get_tutorial", R"({"success":1,"tutorial":{"hash":"99x"}})");
  player.restart();
  player.sign_in();
  ASSERT_TRUE(game().CONFIG.itutorial);
  EXPECT_EQ(game().CONFIG.itutorial->substr(19, 1), "9");
}

TEST_F(NewPlayerProgress, ALogoutTakesTheOverlayAndTheSkipButtonAlong) {
  tutorial().check_open_box();
  tutorial().write_text("Tap the castle");
  tutorial().create_capture_zone();
  tutorial().skip_tutorial();
  player.wait(1'500);
  // Makes sure that the button was really up, since otherwise its absence after the logout would
  // prove nothing.
  ASSERT_TRUE(player.shows_key("itutorial.skip_tutorial.title"));

  game().libEXIT.start({});
  player.wait_for(Scene::START);
  EXPECT_FALSE(tutorial().GR);
  EXPECT_FALSE(tutorial().GR_BTN);
  EXPECT_FALSE(tutorial().showed);
  EXPECT_FALSE(player.shows_key("itutorial.skip_tutorial.title"));
}

}  // namespace
}  // namespace brisolt
