/*
 * Tests accounts on the server: registration and sign-in by password or by a sealed mail address,
 * the binding of an address to an account, and what reaches the log, the disk and other players.
 * The tests send requests through the server fixture and check the error numbers and the did, the
 * value that a sign-in returns and later requests carry. Some restart the server or read its
 * files, to see what was really stored.
 */
#include <gmock/gmock.h>

#include "account/rules/credential.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "server/routes.h"
#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class Accounts : public ServerTest {
 protected:
  // No account is signed in yet, so the device token goes where other requests carry the did.
  Reply google(const Request& request, const std::string& sealed) {
    return ask(options.settings.device_token, request, {{"login", sealed}});
  }
  std::string sealed(std::string_view mail) const { return credential::seal(options.settings, mail); }
};

TEST_F(Accounts, TheClockCountsMillisecondsAndTheSignInSeconds) {
  EXPECT_EQ(ask("", cgi.timestamp).get<Millis>("timestamp"), clock.wall());
  sign_up("anna");
  EXPECT_EQ(log_in("anna").get<Seconds>("timestamp"), clock.wall_seconds());
}

TEST_F(Accounts, ASignInFindsARegisteredAccountAndMakesNone) {
  const auto accounts = [&] { return world().players.size(); };
  const std::size_t before = accounts();
  // A login that no account has is refused as a wrong password is: a mistyped one opens no empty town.
  for (const char* unknown : {"Анна & co", "", "two\nlines", "\xff"}) EXPECT_EQ(log_in(unknown).error(), 2) << unknown;
  EXPECT_EQ(accounts(), before);

  const auto did = sign_up("Анна & co", "p+ss=1 %").get<std::string>("did");
  ASSERT_TRUE(did);
  restart();
  EXPECT_EQ(log_in("Анна & co", "p+ss=1 %").get<std::string>("did"), did);
  // Differs from the password by a space in place of the plus. If the form's decoding turned a
  // plus into a space, the two would be equal and this sign-in would pass.
  EXPECT_EQ(log_in("Анна & co", "p ss=1 %").error(), 2);
  EXPECT_EQ(accounts(), before + 1);
  EXPECT_FALSE(sign_up("clara", "").succeeded());
}

TEST_F(Accounts, RegistrationRefusesATakenLoginOrAddress) {
  const auto enrol = [&](const char* login, const char* email) {
    return ask("", cgi.user, {{"login", login}, {"password", "secret"}, {"email", email}});
  };
  EXPECT_GT(enrol("anna", "a@example.com").get<ItemCounts>("items")->total(), 0);
  EXPECT_EQ(enrol("anna", "").error(), 1);
  EXPECT_EQ(enrol("boris", "a@example.com").error(), 2);
  // The refused registrations must leave the first account and its password as they were.
  EXPECT_TRUE(log_in("anna", "secret").succeeded());
}

TEST_F(Accounts, AGoogleAccountIsRegisteredOnceAndItsCredentialIsChecked) {
  const std::string anna = sealed("anna@example.com");
  EXPECT_EQ(google(cgi.login_google, anna).error(), 4);
  const auto did = google(cgi.reg_google, anna).get<std::string>("did");
  ASSERT_TRUE(did);
  EXPECT_EQ(google(cgi.login_google, anna).get<std::string>("did"), did);
  EXPECT_EQ(google(cgi.reg_google, anna).error(), 3);

  // Encrypted with the right settings but with another text beside the address, so it is refused
  // for its content. The other two bad values are not encrypted at all.
  const std::string forged = credential::encrypt_data(options.settings, "anna@example.com", "a guess");
  for (const std::string& bad : {forged, std::string("anna@example.com"), std::string()}) {
    EXPECT_EQ(google(cgi.login_google, bad).error(), 5);
  }
  // The credential is a good one here, so the refusal comes from the device token alone.
  EXPECT_EQ(ask("another device", cgi.login_google, {{"login", anna}}).error(), Routes::bad_did);
}

TEST_F(Accounts, BindingNamesTheEarlierAccountAndThenTakesItsAddress) {
  const std::string mail = "anna@example.com";
  const auto earlier = google(cgi.reg_google, sealed(mail)).get<UserInfo>("user");
  const Guest& anna = join("anna");

  EXPECT_EQ(ask(anna.did, cgi.check_bind, {{"mail", mail}}).get<std::string>("name"), earlier->profile.nickName);
  EXPECT_FALSE(ask(anna.did, cgi.check_bind, {{"mail", ""}}).json["name"]);
  EXPECT_TRUE(ask(anna.did, cgi.bind_google, {{"login", sealed(mail)}}).succeeded());
  // The address now opens anna's account and no longer the one that was registered with it.
  EXPECT_EQ(google(cgi.login_google, sealed(mail)).get<std::string>("did"), anna.did);
}

TEST_F(Accounts, TheDerivedPasswordIsEverySecondCharacterOfTheReversedAddressEncrypted) {
  const Settings& settings = options.settings;
  const std::string whole =
      crypto::to_base64(*crypto::encrypt("бa@", settings.derivation_key, settings.derivation_vector));
  // The address is reversed by letters, not by bytes, which would tear the two bytes of the
  // Cyrillic letter apart. From the base64 text the characters at 1, 3, 5 and so on are taken.
  const std::string password = credential::generation_password(settings, "@aб");
  ASSERT_EQ(password.size(), 12U);
  EXPECT_EQ(password.substr(0, 3), std::string({whole[1], whole[3], whole[5]}));
  EXPECT_EQ(credential::decrypt_data(settings, credential::encrypt_data(settings, "anna")), "anna no data");
}

TEST_F(Accounts, NoSecretReachesTheLogAndNoPasswordTheDisk) {
  testing::internal::CaptureStderr();
  const std::string did = join("anna").did;
  log_in("anna", "wrong password");
  // An invalid did that contains the valid one: if the server logged it as it came, the search for
  // did below would find it.
  ask(did + "0", cgi.users.get_rss);
  ask(did, cgi.template_);
  const std::string log = testing::internal::GetCapturedStderr();
  const std::string disk = files::read(folder / "world.json").value() + files::read(folder / "world.journal").value();

  // Shows that the log was really captured; on an empty one the checks for absent secrets would
  // pass without meaning.
  EXPECT_THAT(log, HasSubstr("users.get_rss"));
  EXPECT_THAT(log, Not(HasSubstr(did)));
  EXPECT_THAT(disk, HasSubstr("anna"));
  for (const char* password : {"sesame", "wrong"}) EXPECT_THAT(log + disk, Not(HasSubstr(password)));
}

TEST_F(Accounts, APhotoCostsAPotionAndReachesOtherPlayers) {
  const Guest& anna = join("anna");
  // Three bytes of 0xfb become "+/v7" in base64, so the 30,000 bytes give 40,000 characters with a
  // plus in every fourth place.
  const std::string photo = crypto::to_base64(std::string(30'000, '\xfb'));

  EXPECT_EQ(ask(anna.did, cgi.avatars.set, {{"avatar", std::string(800'000, 'A')}}).error(), 51);
  // Plain base64, which the form encodes once like any field: its "+" must come through.
  ASSERT_NE(photo.find('+'), std::string::npos);
  EXPECT_TRUE(ask(anna.did, cgi.avatars.set, {{"avatar", photo}}).succeeded());
  EXPECT_FALSE(ask(anna.did, cgi.avatars.set, {{"avatar", photo}}).succeeded());

  // The list is separated by underscores. Its entry that is no number and its empty end must not
  // spoil the answer, which holds anna's photo alone.
  const std::string ids = "1_../x_" + std::to_string(anna.id) + "_";
  const auto photos = ask(join("boris").did, cgi.avatars.get, {{"str_ids", ids}}).json["avatars"].elements();
  ASSERT_EQ(photos.size(), 1U);
  EXPECT_EQ(photos[0]["body"].text(), photo);
  EXPECT_EQ(photos[0]["name"].text(), log_in("anna").get<std::string>("u_ava"));
}

}  // namespace
}  // namespace brisolt::server
