/*
 * Checks the account rules as plain functions, without a running game: the state after sign-in,
 * sealed credentials, photo file names, notification times, feedback limits and analytics notices.
 * Most tests run a table of inputs that sit just on either side of a limit, and print the input
 * when a case fails.
 */
#include <gmock/gmock.h>

#include "account/rules/analytics_notice.h"
#include "account/rules/avatar_names.h"
#include "account/rules/credential.h"
#include "account/rules/feedback_note.h"
#include "account/rules/notification_rules.h"
#include "account/rules/session_start.h"
#include "core/state/settings.h"

namespace brisolt {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

Reply reply_of(std::string_view json) { return {.json = Json::parse(json)}; }

TEST(SessionStart, NeedsATokenAProfileAndTablesForTheTown) {
  // Each reply has one thing wrong: no user, no profile, no `did`, a zero `success`, then a string
  // and a number where the town's tables belong.
  for (const char* json : {R"({"success":1,"did":"d"})", R"({"success":1,"did":"d","user":{"id":1}})",
                           R"({"success":1,"user":{"profile":{}}})", R"({"success":0,"did":"d","user":{"profile":{}}})",
                           R"({"success":1,"did":"d","user":{"profile":{}},"buildings":"none"})",
                           R"({"success":1,"did":"d","user":{"profile":{}},"resources":17})"}) {
    EXPECT_FALSE(state_after_sign_in({}, reply_of(json), {})) << json;
  }
}

TEST(SessionStart, KeepsWhatTheReplyLeavesOutOnlyForTheSameAccount) {
  Config before;
  before.user_info = {.id = 7, .username = "anna"};
  before.achievements = {"Cup"};
  before.itutorial = "999";
  before.avatar = "7_1.jpg";
  before.res = {{"gold", 5}};
  before.alliance.id = 3;

  const auto same = state_after_sign_in(
      before, reply_of(R"({"success":1,"did":"d","items":{"12":2},"user":{"id":7,"username":"anna","profile":{}}})"),
      {SignMode::log_and_pas, "anna", "secret"});
  ASSERT_TRUE(same);
  // Of the old state only the achievements are expected to outlive a silent reply here. The
  // avatar, resources and alliance fall back to their defaults even for the same account.
  EXPECT_EQ(same->achievements, before.achievements);
  EXPECT_EQ(same->items.items.of(12), 2);
  EXPECT_EQ(same->avatar, "");
  EXPECT_EQ(same->res.of("gold"), 0);
  EXPECT_EQ(same->alliance.id, 0);

  const Reply stranger = reply_of(R"({"success":1,"did":"e","user":{"id":8,"profile":{"alliance":4}}})");
  // Starting from `before` and from an empty state must give the same JSON, which shows that
  // nothing of the previous player gets through to another.
  EXPECT_EQ(to_json(state_after_sign_in(before, stranger, {})), to_json(state_after_sign_in({}, stranger, {})));
}

TEST(Credential, HasTheFormThatServersExpect) {
  Settings settings;
  // The sealed strings expected below depend on these keys and vectors, so a change to one of them
  // means working the strings out again.
  settings.credential_key = std::string(32, 'k');
  settings.credential_vector = std::string(16, 'v');
  settings.derivation_key = std::string(32, 'd');
  settings.derivation_vector = std::string(16, 'w');

  // Worked out with the openssl command.
  EXPECT_EQ(credential::generation_password(settings, "я@ab.cd"), "gy79Bk3q1RA=");
  EXPECT_EQ(credential::seal(settings, "я@ab.cd"), "pvsVHbzCBIrgvmoPqzlae00kWL2dUqtu1dRmGFoOKN9=");
  // The decrypted text is the login, a space and the password, with "no data" in the password's
  // place when none was given.
  EXPECT_EQ(credential::decrypt_data(settings, credential::encrypt_data(settings, "anna")), "anna no data");
  EXPECT_FALSE(credential::open(settings, credential::encrypt_data(settings, "a@bc.de", "guess")));
}

TEST(PhotoNames, NeverLeaveTheFolderOrHitAFileOfTheGame) {
  EXPECT_TRUE(is_photo_name("123_abc.jpg", "123"));
  EXPECT_EQ(owner_of_photo("123_abc.jpg"), 123);
  // A leading number is not enough: `12x_a.jpg` breaks it off with a letter, `1_/../x.jpg` hides a
  // path behind it, and `123_opt.dat` has a proper one but the wrong ending.
  for (const char* name : {"", "abc.jpg", "12x_a.jpg", "1_/../x.jpg", "../1_a.jpg", "avatar.jpg", "installation.json",
                           "123.dat", "123_opt.dat", "123_ref.dat.tmp"}) {
    EXPECT_FALSE(is_photo_name(name, "123")) << name;
  }
}

/// Two hours ahead of UTC, and three from the second midnight on.
class SpringClock final : public Clock {
 public:
  Millis steady() const override { return 0; }
  Millis wall() const override { return 0; }
  Seconds utc_offset(Seconds moment) const override { return (moment < 48 * 3600 ? 2 : 3) * 3600; }
};

TEST(NotificationTimes, MoveOutOfTheNightToTheFirstMorningAfterThem) {
  const auto utc = [](double hours) { return static_cast<Seconds>(hours * 3600); };
  // Night runs from 22:00 to 7:00 local time. Hour 20 is 22:00 there and moves to 29, which is
  // 7:00 the next day, while 19.5 is 21:30 and stays. Hour 45 is 23:00 before the clock change,
  // and the morning after it has the new offset: 55 - 3 = 52, not 53.
  const std::pair<double, double> cases[] = {{5, 5}, {19.5, 19.5}, {20, 29}, {23, 29}, {28.5, 29}, {45, 52}, {99, 100}};
  for (const auto& [target, expected] : cases) {
    EXPECT_EQ(night_time(utc(target), SpringClock()), utc(expected)) << target;
  }
}

TEST(FeedbackNotes, ReportTheFirstRuleBrokenAndCountBytes) {
  using enum FeedbackFault;
  const std::string text(10, 'x');
  // A Cyrillic letter takes two bytes in UTF-8, so ten letters fill the 20 bytes allowed for a
  // name and eleven make 22. A message may have 10 to 500 bytes. The first and third notes break
  // several rules, and the name is reported before the mail and the mail before the message.
  const std::pair<FeedbackNote, std::optional<FeedbackFault>> cases[] = {
      {{"", "", ""}, short_name},
      {{"ддддддддддд", "ab@cd.ef", text}, long_name},
      {{"Ann", "ab@c.ef", ""}, bad_mail},
      {{"Ann", "ab@cd.ef", std::string(9, 'x')}, short_message},
      {{"Ann", "ab@cd.ef", std::string(501, 'x')}, long_message},
      {{"дддддддддд", "ab@cd.ef", text}, std::nullopt},
      {{"Ann", "ab@cd.ef", std::string(500, 'x')}, std::nullopt}};
  for (const auto& [note, fault] : cases) EXPECT_EQ(first_fault(note), fault) << note.name << note.message.size();
}

TEST(AnalyticsNotices, ShowNoToken) {
  Settings settings;
  settings.analytics_app_token = "apptoken1234";
  settings.analytics_events = {{"player_login", "ev1234"}};
  const auto describe = [&](const char* text) {
    return describe_notice(Analytics::Notice::event_tracked, text, settings);
  };

  // Both configured tokens end in 1234, so one check covers them. A token that the settings don't
  // know is hidden too, and a missing timestamp leaves its line empty.
  EXPECT_THAT(describe(R"({"eventToken":"other1","message":"got ev1234","jsonResponse":{"app":"apptoken1234"}})"),
              AllOf(HasSubstr("Message: got ***\nTimestamp: \n"), Not(HasSubstr("1234")), Not(HasSubstr("other1"))));
  // Text that can't be parsed gives nothing at all, so no raw text is passed on.
  EXPECT_EQ(describe("not JSON"), "");
}

}  // namespace
}  // namespace brisolt
