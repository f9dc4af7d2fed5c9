#include "account/lib_crash_mail.h"

#include "core/state/config.h"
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
  crash.error_handler("a second error", "");
  player.wait(1000);

  ASSERT_EQ(player.device.record.letters.size(), 1U);
  const Letter& letter = player.device.record.letters.front();
  EXPECT_THAT(letter.subject, MatchesRegex(R"(Brisolt Error! \([0-9]+\))"));
  EXPECT_THAT(letter.text, HasSubstr("\nMAIL: ***\n"));
  EXPECT_THAT(letter.text, Not(HasSubstr("anna@example.com")));
  EXPECT_THAT(letter.text, HasSubstr("\nOPEN SCENES:\n[\n  \"DOWN_PANEL\",\n  \"UP_PANEL\","));
  EXPECT_THAT(letter.text, testing::EndsWith("\n\nattempt to index a nil value\n\nstack traceback: town"));
  const auto history = letter.text.substr(letter.text.find("HISTORY:"));
  EXPECT_EQ(std::ranges::count(history.substr(0, history.find("OPEN SCENES")), '{'), 5);
  EXPECT_FALSE(crash.is_send());

  EXPECT_TRUE(player.shows_key("debug_success.2"));
  player.tap_node("ok");
  EXPECT_TRUE(game().engine.quit_requested());
}

TEST_F(CrashMail, AMailThatCouldNotGoSaysSo) {
  player.device.answers.mail_is_sent = false;
  libCrashMail crash(game());
  crash.send_msg({.subject = "s", .event = {}});
  crash.error_handler("error", "trace");
  player.wait(1000);
  ASSERT_EQ(player.device.record.letters.size(), 2U);
  EXPECT_EQ(player.device.record.letters.front().text, "This is the text version of the email.");
  EXPECT_TRUE(player.shows_key("debug_error.2"));
}

}  // namespace
}  // namespace brisolt
