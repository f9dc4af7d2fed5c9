#include "account/rules/session_start.h"
#include "account/settings/svc_feedback.h"
#include "account/settings/svc_settings.h"
#include "account/svc_need_update.h"
#include "account/svc_prehistory.h"
#include "account/title/svc_auth.h"
#include "account/title/svc_captcha.h"
#include "account/title/svc_reg.h"
#include "account/title/svc_select_server.h"
#include "account/title/svc_start.h"
#include "core/lib_player.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "engine/base/files.h"
#include "engine/widgets/scroll_view.h"

namespace brisolt::drive {
namespace {

constexpr Setup bare{.from = From::empty_stage, .changes_state = true};
// The title and its sign-in forms come in play only after the logout has taken every screen of the session down. As a
// door they would lie over a town at play, whose screens a sign-in from them would then load again under them.
constexpr Setup before_the_town{.from = From::empty_stage, .changes_state = true, .door = false};

void show_title(Game& game) {
  game.OPTIONS.is_privacy_policy = true;
  game.SCENES.show<svcStart>();
}

/// Only an account that signs in with a login and a password is offered the binding to a Google account, and the
/// binding is answered by the scene, not by the server. What the scene made of the player for it goes once the box that
/// answers has come: left standing, it would have the next sign-in offer the server credentials of the wrong kind.
class PutBack {
 public:
  explicit PutBack(Game& game)
      : game_(game),
        credentials_{game.CONFIG.sign_mode, game.CONFIG.login, game.CONFIG.password},
        name_(game.CONFIG.user_info.profile.nickName) {}
  PutBack(const PutBack&) = delete;
  PutBack& operator=(const PutBack&) = delete;
  ~PutBack() {
    credentials_.store_in(game_.CONFIG);
    game_.CONFIG.user_info.profile.nickName = name_;
    game_.DATA.save();
  }

 private:
  Game& game_;
  Credentials credentials_;
  std::string name_;
};

void show_settings(Game& game, double scrolled) {
  game.SCENES.show(&svcSettings::create);
  game.SCENES.get<svcSettings>().GUI.scroll->scroll_to({0, game.metrics._H * -scrolled});
}

void sign_in_scenes(Gallery& gallery) {
  // The policy's button stands at its panel's foot, on the title's own buttons, which its veil dims behind it.
  Setup over_the_title = before_the_town;
  over_the_title.overlaps = {"START>PRIVACY_POLICY"};
  gallery.scene("policy", over_the_title, [](Client&, Game& game) {
    game.OPTIONS.is_privacy_policy = false;  // As on a first start.
    game.SCENES.show<svcStart>();
  });
  gallery.scene("chooser", before_the_town, [](Client&, Game& game) { show_title(game); });
  // What the title says of a saved game that could not be read, which is why it offers a sign-in: one that cannot be
  // opened is kept where it lies, and a damaged one is set aside.
  for (const bool opens : {false, true}) {
    gallery.scene(opens ? "chooser_saved_game_set_aside" : "chooser_saved_game_kept", before_the_town,
                  [opens](Client&, Game& game) {
                    const auto file =
                        std::filesystem::path(game.settings.data_dir) / (game.settings.DEVICE_ID + ".dat");
                    std::filesystem::remove(file);
                    if (opens ? !files::replace(file, "damaged") : !std::filesystem::create_directory(file)) {
                      throw Failure("the player's file cannot be spoilt");
                    }
                    game.DATA.load();
                    show_title(game);
                  });
  }
  gallery.scene("chooser_settings_set_aside", before_the_town, [](Client&, Game& game) {
    const auto file = std::filesystem::path(game.settings.data_dir) / (game.settings.DEVICE_ID + "_opt.dat");
    if (!files::replace(file, "damaged")) throw Failure("the settings' file cannot be spoilt");
    game.DATA.load_options();
    show_title(game);
  });
  gallery.scene("greeting", before_the_town, [](Client&, Game& game) {
    game.CONFIG.user_info = {.username = "anna", .profile = {.nickName = "Annabelle"}};
    show_title(game);
  });
  gallery.scene("servers", before_the_town, [](Client& player, Game& game) {
    game.TMP_SERVER_LIST = {"one.example", "two.example", "three.example"};
    show_title(game);
    game.SCENES.show<svcSelectServer>();
    player.tap_node("two.example");
  });
  gallery.scene("login", before_the_town, [](Client&, Game& game) { game.SCENES.show<svcAuth>(); });
  // Nothing in play opens the registration form.
  gallery.scene("registration", before_the_town, [](Client&, Game& game) { game.SCENES.show<svcReg>(); });
  gallery.scene("registration_email", before_the_town, [](Client& player, Game& game) {
    game.SCENES.show<svcReg>();
    player.tap_node("email");
  });
  gallery.scene("captcha", {.from = From::empty_stage, .changes_state = true, .door = false},
                [](Client&, Game& game) { svcCaptcha(game).show({}); });
  gallery.scene("need_update", bare, [](Client&, Game& game) { game.SCENES.show<svcNeedUpdate>(); });
}

void story_scenes(Gallery& gallery) {
  int number = 0;
  for (const Millis moment : {5000, 13'500, 18'500, 24'000, 31'000}) {
    gallery.scene("story_" + std::to_string(++number), bare, [moment](Client& player, Game& game) {
      game.SCENES.show<svcPrehistory>();
      player.wait(moment);
    });
  }
}

void settings_scenes(Gallery& gallery) {
  gallery.scene("settings", bare, [](Client&, Game& game) { show_settings(game, 0); });
  gallery.scene("settings_account", bare, [](Client&, Game& game) { show_settings(game, 0.65); });
  gallery.scene("settings_language", bare, [](Client& player, Game& game) {
    show_settings(game, 0);
    player.tap_picture(game.lang() == Language::ua ? "flags/US.png" : "flags/UA.png");
  });
  for (const bool taken : {false, true}) {
    gallery.scene(taken ? "settings_address_taken" : "settings_bound", bare, [taken](Client& player, Game& game) {
      const PutBack put_back(game);
      game.CONFIG.sign_mode = SignMode::log_and_pas;
      game.CONFIG.user_info.profile.nickName = "Annabelle";
      player.wire.reply("check_bind", taken ? R"({"success":1,"name":"Boris","level":9})" : R"({"success":1})");
      player.wire.reply("bind_google", R"({"success":1})");
      show_settings(game, 0.65);
      player.tap_key("settings.bind_google");
      player.wait_for(Scene::MSG);
    });
  }
  Setup words = bare;
  words.overlaps = {"matrix"};  // The words fly over everything, and over one another.
  gallery.scene("settings_words", words, [](Client& player, Game& game) {
    show_settings(game, 0.65);
    for (const char* member : {"steward", "smith", "painter", "bard", "scout"}) {
      player.tap_picture(std::string("about/") + member + ".jpg");
    }
    player.wait(4000);
  });
  gallery.scene("feedback", bare, [](Client&, Game& game) { game.SCENES.show<svcFeedback>(); });
}

}  // namespace

void gallery_account(Gallery& gallery) {
  sign_in_scenes(gallery);
  story_scenes(gallery);
  settings_scenes(gallery);
}

}  // namespace brisolt::drive
