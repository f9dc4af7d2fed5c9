/*
 * Checks what happens to an error that nobody caught: it is mailed with the game's recent history,
 * a box tells the player whether the mail went, and that box ends the game. Errors are either
 * handed to the handler directly or thrown from a timer. The fake device records each letter
 * instead of sending it.
 */
#include "account/lib_crash_mail.h"

#include "core/state/config.h"
#include "engine/base/unhandled_errors.h"
#include "engine/engine.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class CrashMail : public Journey {};

TEST_F(CrashMail, TheFirstErrorIsMailedOnceWithTheLastScreensAndTheBoxEndsTheGame) {
  game().CONFIG.login = "anna@example.com";
  libCrashMail crash(game());
  crash.error_handler("attempt to index a nil value", "stack traceback: town");
  // This one arrives before the first letter has gone out, and must not produce a second.
  crash.error_handler("a second error", "");
  player.wait(1000);

  ASSERT_EQ(player.device.record.letters.size(), 1U);
  const Letter& letter = player.device.record.letters.front();
  EXPECT_THAT(letter.subject, MatchesRegex(R"(Brisolt Error! \([0-9]+\))"));
  // The login is masked, and the next check makes sure that it doesn't appear anywhere else in the
  // letter.
  EXPECT_THAT(letter.text, HasSubstr("\nMAIL: ***\n"));
  EXPECT_THAT(letter.text, Not(HasSubstr("anna@example.com")));
  EXPECT_THAT(letter.text, HasSubstr("\nOPEN SCENES:\n[\n  \"DOWN_PANEL\",\n  \"UP_PANEL\","));
  EXPECT_THAT(letter.text, testing::EndsWith("\n\nattempt to index a nil value\n\nstack traceback: town"));
  const auto history = letter.text.substr(letter.text.find("HISTORY:"));
  // Each history record opens one brace, so counting them between the two headings gives the
  // number of screens kept: the last five.
  EXPECT_EQ(std::ranges::count(history.substr(0, history.find("OPEN SCENES")), '{'), 5);
  EXPECT_FALSE(crash.is_send());

  EXPECT_TRUE(player.shows_key("debug_success.2"));
  player.tap_node("ok");
  EXPECT_TRUE(game().engine.quit_requested());
}

TEST_F(CrashMail, AMailThatCouldNotGoSaysSo) {
  player.device.answers.mail_is_sent = false;
  libCrashMail crash(game());
  // An empty event gets the stock text. This letter doesn't use up the one that an error is
  // allowed, so two are recorded.
  crash.send_msg({.subject = "s", .event = {}});
  crash.error_handler("error", "trace");
  player.wait(1000);
  ASSERT_EQ(player.device.record.letters.size(), 2U);
  EXPECT_EQ(player.device.record.letters.front().text, "This is the text version of the email.");
  EXPECT_TRUE(player.shows_key("debug_error.2"));
}

TEST_F(CrashMail, AnErrorThatEscapesATurnIsMailedAndTheNextEndsTheGame) {
  player.device.identity.environment = "device";  // The driver's clients pass for simulators.
  // The environment must be set before this line, because the constructor decides whether to
  // listen for errors.
  libCrashMail crash(game());
  game().session.after(10, [] { throw std::out_of_range("no slot 26"); });
  player.wait(1000);
  ASSERT_EQ(player.device.record.letters.size(), 1U);
  EXPECT_THAT(player.device.record.letters.front().text,
              testing::EndsWith("\n\nno slot 26\n\nstd::out_of_range thrown during the timers and tweens"));
  EXPECT_TRUE(player.shows_key("debug_success.2"));

  // After the first mailed error the next is not swallowed: it leaves the turn as an exception and
  // no letter is written.
  game().session.after(10, [] { throw std::logic_error("again"); });
  EXPECT_THROW(player.wait(100), std::logic_error);
  EXPECT_EQ(player.device.record.letters.size(), 1U);
}

TEST_F(CrashMail, OnASimulatorNothingListens) {
  player.device.identity.environment = "simulator";
  const libCrashMail crash(game());
  EXPECT_FALSE(game().engine.errors.listening());
}

}  // namespace
}  // namespace brisolt
