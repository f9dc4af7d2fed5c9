/*
 * Plays sign-in, registration and the captcha through a simulated player and checks the screens,
 * the requests sent and what CONFIG holds afterwards. SignIn supplies the shared refusal check,
 * SignInOnADevice changes a setting before the game starts, and Registration begins on the
 * registration form. A test sets a server answer through player.wire before the tap that sends the
 * request, then ends in await_town on success or expect_refusal on failure. Reading player.sent()
 * also empties it, so a bare call marks the point from which requests count.
 */
#include "account/title/svc_captcha.h"
#include "account/title/svc_reg.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"
#include "support/account_steps.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SignIn : public Launched {
 protected:
  using Launched::Launched;

  void accept_policy() { player.tap_key("obj_exchange_units.accept"); }
  // Checks that a failed attempt leaves nothing behind. The joined string equals "" just when did,
  // login and password are all empty, and ElementsAre also fails if a second screen is open.
  void expect_refusal(std::string_view message, std::string_view screen) {
    EXPECT_TRUE(player.shows_key(message)) << message;
    EXPECT_THAT(player.screens(), ElementsAre(screen));
    EXPECT_FALSE(game().engine.dialogs.busy());
    EXPECT_EQ(game().CONFIG.did + game().CONFIG.login + game().CONFIG.password, "");
  }
};

TEST_F(SignIn, APlayerTypesAPasswordOnceAndIsGreetedFromThenOn) {
  player.wait_for(Scene::PRIVACY_POLICY);
  // Drops the requests made while starting, so that the check below sees just what the tap causes.
  player.sent();
  player.tap_node("sign_in");
  EXPECT_THAT(player.sent(), Not(Contains("login_google"))) << "the policy bars the way";

  open_login_form(player);
  type_credentials(player, "anna", "secret");
  EXPECT_FALSE(player.shows("secret"));
  // A login that no account has opens no empty town: it is refused as a wrong password is.
  player.tap_key("reg.btn_auth");
  expect_refusal("reg.msg.4", "AUTH");
  register_account(player, "anna", "secret");
  player.tap_key("reg.btn_auth");
  await_town(player);
  // Read before the restart, because the greeting of the next run is compared with it.
  const std::string nickname = game().CONFIG.user_info.profile.nickName;
  EXPECT_FALSE(player.is_open(Scene::START) || player.is_open(Scene::AUTH));

  player.restart();
  player.wait_for_text("Welcome back, " + nickname + "!");
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  EXPECT_FALSE(player.shows_key("auth_start.use_google"));
  player.tap_key("auth_start.sign_in");
  await_town(player);
  EXPECT_EQ(game().CONFIG.user_info.username, "anna");
  EXPECT_THAT(player.missing(), IsEmpty());
}

// The form keeps its text after a refusal and typing appends to it, so each step builds on the
// last. The login grows from "an" to "an" + "na" = "anna", and the password ends as "secret" + "1"
// = "secret1", the one registered above. Clearing the fields between steps would break the later
// cases.
TEST_F(SignIn, TheFormTellsOfEachFailureAndStaysUsable) {
  register_account(player, "anna", "secret1");
  open_login_form(player);
  player.tap_key("reg.btn_auth");
  expect_refusal("reg.msg.19", "AUTH");
  type_credentials(player, "an", "secret");
  player.wait(3000);
  player.tap_key("reg.btn_auth");
  expect_refusal("reg.msg.3", "AUTH");

  type_credentials(player, "na", "");
  player.tap_key("reg.btn_auth");
  expect_refusal("reg.msg.4", "AUTH");
  player.wire.drop("login");
  player.tap_key("reg.btn_auth");
  expect_refusal("reg.msg.6", "AUTH");
  // An answer that reports success but carries nothing except did is still refused.
  player.wire.reply("login", R"({"success":1,"did":"only-a-token"})");
  player.tap_key("reg.btn_auth");
  expect_refusal("reg.msg.5", "AUTH");

  type_credentials(player, "", "1");
  player.tap_key("reg.btn_auth");
  await_town(player);
}

TEST_F(SignIn, TheBackKeyCancelsTheFormEvenWhileItsRequestIsOut) {
  register_account(player, "anna", "secret");
  open_login_form(player);
  player.back();
  EXPECT_THAT(player.screens(), ElementsAre("START"));

  player.tap_key("auth_start.sign_in");
  type_credentials(player, "anna", "secret");
  // The delay keeps the request out while the back key is pressed. The late answer still leads to
  // the town, and the START screen must not stay open over it.
  player.wire.delay("login", 3000);
  player.tap_key("reg.btn_auth");
  player.back();
  await_town(player);
  EXPECT_FALSE(player.is_open(Scene::START));
}

TEST_F(SignIn, AGoogleAccountThatCannotBeRegisteredGetsItsMessage) {
  accept_policy();
  // Each answer is paired with its message. The third claims success and is still refused, and the
  // fourth is not JSON at all, which has a message of its own.
  const std::pair<const char*, const char*> cases[] = {{R"({"success":0,"error":1})", "reg.msg.5"},
                                                       {R"({"success":0,"error":50})", "reg.msg.20"},
                                                       {R"({"success":1,"did":"d","a":1})", "reg.msg.5"},
                                                       {"<html>", "reg.msg.7"}};
  for (const auto& [answer, message] : cases) {
    player.wire.reply("reg_google", answer);
    player.tap_key("auth_start.sign_in");
    expect_refusal(message, "START");
  }
  // Four failed attempts add no event of their own; the login screen is recorded once for the
  // whole test.
  EXPECT_THAT(player.device.record.events, ElementsAre("player_login_screen"));
}

TEST_F(SignIn, AnAutomaticSignInIsTriedOnceHoweverEarlyItsLoadFails) {
  player.sign_in();
  player.wire.drop("reference.things");
  player.sent();
  stay_away(player);
  // Gives a second automatic attempt time to appear, since the count below must stay at 1.
  player.wait(5000);
  EXPECT_EQ(std::ranges::count(player.sent(), "login_google", &drive::Sent::name), 1);
  EXPECT_THAT(player.screens(), ElementsAre("START"));

  player.sign_in();
}

TEST_F(SignIn, ARefusedAccountGivesWayToTheChooserButIsNotForgotten) {
  register_account(player, "anna", "secret");
  player.sign_in();
  player.restart();
  player.wait_for(Scene::START);
  player.wire.drop("login_google");
  player.tap_node("sign_in");
  EXPECT_FALSE(player.shows_key("auth_start.use_google")) << "a lost connection says nothing about the account";

  // Refuses the remembered account and then opens the login form, which needs the chooser that
  // such a refusal brings up. A dropped connection, as tried above, does not bring it up.
  const auto refuse_and_open_form = [this] {
    player.wire.reply("login_google", R"({"success":0,"error":5})");
    player.tap_node("sign_in");
    open_login_form(player);
  };
  refuse_and_open_form();
  player.back();
  EXPECT_TRUE(player.shows_key("auth_start.greetings"));

  refuse_and_open_form();
  type_credentials(player, "anna", "secret");
  player.tap_key("reg.btn_auth");
  await_town(player);
  EXPECT_EQ(game().CONFIG.user_info.username, "anna");
}

TEST_F(SignIn, TheServerPickerOffersAChangeOnlyForAnotherServer) {
  // The answer is set before the restart so that the new run receives two servers to choose from.
  player.wire.reply("server", R"({"success":1,"servers":["one.example","two.example"]})");
  player.restart();
  accept_policy();
  player.tap_picture("interface/btn_server.png");
  // With the current server still selected there is nothing to confirm; the button appears after
  // the other one is tapped.
  EXPECT_FALSE(player.shows_key("guild.accept"));
  player.tap_node("two.example");
  player.tap_key("guild.accept");
  EXPECT_EQ(game().ip_addr, "two.example");
  EXPECT_THAT(player.screens(), ElementsAre("START"));
}

class SignInOnADevice : public SignIn {
 protected:
  SignInOnADevice() : SignIn({}, {.adjust = [](Settings& settings) { settings.ENVIRONMENT = "device"; }}) {}
};

TEST_F(SignInOnADevice, TakesTheAddressFromGoogleAndNeverTheSimulatorsOwn) {
  accept_policy();
  EXPECT_FALSE(player.shows_picture("interface/btn_server.png"));
  player.tap_key("auth_start.sign_in");
  // No Google address has been set yet, so the attempt ends in a refusal and no login is filled
  // in.
  expect_refusal("reg.msg.5", "START");

  player.device.answers.google_email = "real@example.org";
  player.sign_in();
  EXPECT_EQ(game().CONFIG.login, "real@example.org");
}

class Registration : public SignIn {
 protected:
  void SetUp() override {
    accept_policy();
    // START goes first so that REG is the sole open screen, as expect_refusal requires in the
    // tests below.
    game().SCENES.hide(Scene::START);
    game().SCENES.show<svcReg>();
    type_credentials(player, "anna", "secret");
    player.sent();
  }
};

TEST_F(Registration, MakesAnAccountThatCanSignInAgain) {
  EXPECT_FALSE(player.shows("secret"));
  player.tap_node("email");
  player.tap_key("reg.btn_reg");
  // SetUp emptied the record, so element 0 is the registration itself. This test types no address,
  // and the one sent is made of the login "anna" three times.
  EXPECT_EQ(player.sent().at(0).field("email"), "anna@anna.anna");
  await_town(player);

  stay_away(player);
  await_town(player);
  EXPECT_THAT(player.sent(), Contains("login"));
  EXPECT_EQ(game().CONFIG.user_info.username, "anna");
}

TEST_F(Registration, ChecksTheAddressOnlyWhileItShowsAndTellsOfRefusals) {
  player.tap_node("email");
  player.tap_node("edit.email");
  player.type("a@b.cd");
  player.press(Key::enter);
  player.tap_key("reg.btn_reg");
  expect_refusal("reg.msg.15", "REG");

  // A second tap hides the address field. The refused address then no longer stops the form, and
  // the server's own errors can be reached.
  player.tap_node("email");
  for (const auto& [error, message] : {std::pair{1, "reg.msg.16"}, {2, "reg.msg.9"}, {7, "reg.msg.17"}}) {
    player.wire.reply("user", R"({"success":0,"error":)" + std::to_string(error) + "}");
    player.tap_key("reg.btn_reg");
    expect_refusal(message, "REG");
  }

  player.back();
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  // This is the field pass, which expect_refusal does not look at; it checks password.
  EXPECT_EQ(game().CONFIG.pass, "");
}

using Captcha = Offline;

TEST_F(Captcha, AcceptsOnlyTheLettersThatItShows) {
  svcCaptcha captcha(game());
  captcha.show({});
  EXPECT_FALSE(captcha.check());

  std::string code;
  // Collects the texts that are one byte long, in the order the player sees them, and takes them
  // as the code.
  for (const std::string& text : player.texts()) code += text.size() == 1 ? text : "";
  player.tap_node("txt");
  player.type(code);
  player.press(Key::enter);
  EXPECT_TRUE(captcha.check());
  // The entry that has just passed must fail after a refresh.
  player.tap_picture("interface/btn_refresh.png");
  EXPECT_FALSE(captcha.check());
}

}  // namespace
}  // namespace brisolt
