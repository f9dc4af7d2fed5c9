/*
 * Walks through the settings screen as a player would: changing language, binding an outside
 * account, logging out, following links and writing feedback. Each settings test starts from a
 * real registration and sign-in by password, so binding and logging out act on an account that the
 * server knows. Requests are read through `player.sent()`, which also empties the list, and a bare
 * call therefore clears it before the step under test.
 */
#include "account/settings/svc_feedback.h"
#include "account/settings/svc_settings.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/system_dialogs.h"
#include "support/account_steps.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The settings of a player who signed in with a password.
class SettingsScreen : public Launched {
 protected:
  SettingsScreen()
      : Launched({},
                 {.adjust = [](Settings& settings) { settings.links["community_chat"] = "https://chat.example"; }}) {}

  void SetUp() override {
    game().OPTIONS.send_msg_new_auth = 0;
    game().OPTIONS.send_msg_logout = true;
    register_account(player, "anna", "secret");
    open_login_form(player);
    type_credentials(player, "anna", "secret");
    player.tap_key("reg.btn_auth");
    await_town(player);
    open_settings();
    // Clears the requests of the sign-in.
    player.sent();
  }

  /// Through the player's own card.
  void open_settings() {
    player.tap_node("avatar");
    player.wait_for(Scene::PLAYER);
    player.tap_node("btn_settings");
  }
};

TEST_F(SettingsScreen, EachLanguageRelabelsTheOpenScreens) {
  const std::pair<const char*, const char*> cases[] = {{"flags/RU.png", "Настройки"},
                                                       {"flags/UA.png", "Налаштування"},
                                                       {"flags/IR.png", "تنظیمات"},
                                                       {"flags/US.png", "Settings"}};
  // English comes last so that the check after the loop finds it already chosen.
  for (const auto& [flag, title] : cases) {
    player.tap_picture(flag);
    player.tap_key("gui.select_language.3");
    player.wait(1500);
    EXPECT_EQ(game().SCENES.top(), Scene::SETTINGS);
    EXPECT_TRUE(player.shows(title)) << title;
    // This button is left out in languages written from right to left.
    EXPECT_EQ(player.shows_picture("interface/btn_fb.png"), !game().right_to_left());

    // Going back one screen at a time shows that the card and the town beneath were relabelled
    // too, not only the screen on top.
    player.back();
    EXPECT_EQ(game().SCENES.top(), Scene::PLAYER);  // The card was made anew in that language.
    EXPECT_TRUE(player.shows_key("playerInfo.btn.settings")) << title;
    player.back();
    EXPECT_TRUE(player.shows_key("btn_main.alliance")) << title;
    EXPECT_TRUE(player.shows_key("town_obj.capt.market")) << title;
    open_settings();
  }
  // Picking the language that is already in use asks nothing.
  player.tap_picture("flags/US.png");
  EXPECT_FALSE(player.is_open(Scene::MSG));
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(SettingsScreen, ABoundAccountSignsInThroughGoogleInTheSameRun) {
  // A lost reply must leave the password sign-in in force and the dialogs free, so that the next
  // try can go through.
  player.wire.drop("bind_google");
  player.tap_key("settings.bind_google");
  EXPECT_TRUE(player.shows_key("reg.msg.7"));
  EXPECT_FALSE(game().engine.dialogs.busy());
  EXPECT_EQ(game().CONFIG.sign_mode, SignMode::log_and_pas);

  player.tap_key("settings.bind_google");
  player.tap_key("reg.google_complete_bind.4");
  player.sent();
  // The account is bound by now, and the game says so without asking the server.
  player.tap_key("settings.bind_google");
  EXPECT_TRUE(player.shows_key("reg.msg.21"));
  EXPECT_THAT(player.sent(), Not(Contains("check_bind")));

  const Id account = game().CONFIG.user_info.id;
  // A long absence forces a new sign-in. It must use the bound account without registering, and
  // the same id proves that it found the same player.
  stay_away(player);
  await_town(player);
  EXPECT_THAT(player.sent(), testing::AllOf(Contains("login_google"), Not(Contains("reg_google"))));
  EXPECT_EQ(game().CONFIG.user_info.id, account);
}

TEST_F(SettingsScreen, AnAddressOfAnotherPlayerIsTakenOnlyAfterAsking) {
  // The refusal goes first, because after a "yes" the account would be bound and the question
  // would not come again.
  for (const bool agrees : {false, true}) {
    player.wire.reply("check_bind", R"({"success":1,"name":"Boris","level":9})");
    player.tap_key("settings.bind_google");
    EXPECT_TRUE(player.shows("Name: Boris\nLevel: 9"));
    player.tap_node(agrees ? "yes" : "no");
    EXPECT_EQ(game().CONFIG.sign_mode == SignMode::google, agrees);
  }
  // Over the two rounds Google is signed out of just once.
  EXPECT_EQ(player.device.record.google_sign_outs, 1);
}

TEST_F(SettingsScreen, LoggingOutReturnsToTheChooserWithTheOptionsKept) {
  player.tap_node("music");
  EXPECT_EQ(game().engine.audio.playing(static_cast<int>(Channel::main_music)), "");
  // The bounds are read from the open screen, so the drag fits whatever size the track has.
  const Bounds track = game().SCENES.get<svcSettings>().GR->find("volume")->screen_bounds();
  player.drag({track.right - 40, track.center().y}, track.center() + Point{30, 0});
  EXPECT_EQ(game().OPTIONS.volume, 50);

  player.tap_key("settings.log_out");
  player.wait(1000);
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  EXPECT_TRUE(player.shows_key("auth_start.login_and_password"));

  player.restart();
  // After a restart the saved state equals a fresh one, so no login is left on the device. The
  // options live apart from it: the volume and the silenced music are kept, and the sound stays
  // on.
  EXPECT_EQ(to_json(game().CONFIG), to_json(Config{}));
  EXPECT_EQ(game().OPTIONS.volume, 50);
  EXPECT_FALSE(game().OPTIONS.music);
  EXPECT_TRUE(game().OPTIONS.sound);
}

TEST_F(SettingsScreen, AScrollThatBeginsOnTheLogOutButtonLogsNobodyOut) {
  auto& settings = game().SCENES.get<svcSettings>();
  settings.GUI.scroll->scroll_to({0, game().metrics._H * -0.4});
  // The button's place is read after the scroll, which moves it on the screen.
  const Point button = settings.GR->find("log_out")->screen_bounds().center();
  // The finger goes down on the button but travels 200 units, and that makes it a scroll and not a
  // tap.
  player.drag(button, button - Point{0, 200});
  player.wait(1000);
  EXPECT_TRUE(player.is_open(Scene::SETTINGS));
}

TEST_F(SettingsScreen, HandsLinksAndTheLoginToTheDevice) {
  player.tap_picture("interface/btn_vk.png");
  player.tap_picture("interface/btn_discord.png");
  // Two buttons are tapped and one link is configured, so the button without a link opens nothing.
  EXPECT_THAT(player.device.record.links, ElementsAre("https://chat.example"));
  player.tap_key("settings.copy_info");
  EXPECT_EQ(player.device.clipboard(), "login: anna");
}

TEST_F(SettingsScreen, TheRainOfWordsHoldsTheBackKeyOnlyWhileItFalls) {
  // Touching all five pictures sets off the falling words.
  for (const char* member : {"steward", "smith", "painter", "bard", "scout"}) {
    player.tap_picture(std::string("about/") + member + ".jpg");
  }
  player.wait(1000);
  // While the words fall, the back key is swallowed and the pictures are hidden. Once they are
  // over, the pictures return and the same key closes the screen.
  player.back();
  EXPECT_TRUE(player.is_open(Scene::SETTINGS));
  EXPECT_FALSE(player.shows_picture("about/bard.jpg"));

  player.wait(12'000);
  EXPECT_TRUE(player.shows_picture("about/bard.jpg"));
  player.back();
  EXPECT_FALSE(player.is_open(Scene::SETTINGS));
}

using Feedback = Journey;

TEST_F(Feedback, KeepsItsTextsThroughAnErrorAndThanksAfterSending) {
  game().SCENES.show<svcFeedback>();
  // "Fine" has 4 bytes, below the 10 that a message needs, while the name and the mail are good.
  for (const auto& [field, text] : {std::pair{"name", "Anna"}, {"mail", "anna@mail.org"}, {"msg", "Fine"}}) {
    player.tap_node(field);
    player.type(text);
  }
  player.tap_key("svc_feedback.send");
  EXPECT_TRUE(player.shows_key("svc_feedback.tb_msg_error_4"));
  player.tap_key("svc_feedback.tb_msg_error_0.2");

  player.tap_node("msg");
  // Typing goes on from the text that was kept, which makes "Fine & dandy" with 12 bytes. The name
  // and the mail are not typed again, so the sending also shows that they were kept.
  player.type(" & dandy");
  player.sent();
  player.tap_key("svc_feedback.send");
  EXPECT_EQ(player.sent().at(0).field("message"), "Fine & dandy");
  EXPECT_FALSE(player.is_open(Scene::FEEDBACK));
  EXPECT_TRUE(player.shows_key("svc_feedback.tb_msg_success.2"));
}

}  // namespace
}  // namespace brisolt
