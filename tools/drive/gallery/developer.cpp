#include "account/ads/lib_ads.h"
#include "account/ads/lib_ads_btn.h"
#include "account/lib_crash_mail.h"
#include "account/social/email_form.h"
#include "core/developer/svc_debug.h"
#include "core/developer/svc_debug_list.h"
#include "core/developer/test_sound.h"
#include "core/state/config.h"
#include "drive/gallery.h"
#include "engine/device/recording_device.h"

namespace brisolt::drive {

void gallery_developer(Gallery& gallery) {
  gallery.scene("launcher", {.from = From::empty_stage}, [](Client&, Game& game) { game.SCENES.show<svcDebugList>(); });
  gallery.scene("console", {.from = From::empty_stage, .changes_state = true, .door = false}, [](Client&, Game& game) {
    game.debug_log.new_();
    game.debug_log.visible_log(true);
  });
  // The form asks after the policy has been accepted, as every sign-in does.
  gallery.scene("social_email_form", {.from = From::title}, [](Client&, Game& game) {
    game.SCENES.hide(Scene::PRIVACY_POLICY);
    show_email_form(game, {});
  });
  for (const bool sent : {true, false}) {
    gallery.scene(sent ? "crash_mailed" : "crash_not_mailed", {.changes_state = true},
                  [sent](Client& player, Game& game) {
                    player.device.answers.mail_is_sent = sent;
                    libCrashMail(game).error_handler("error", "trace");
                    player.wait(1000);
                  });
  }
  // The advertisements and their button are no door: nothing that the game starts calls them, so a player never
  // meets them in play, and what they put up would stay over the town of a game at play (the video's stand-in, the
  // banner, the button) where no player would have to send it away.
  const Setup not_in_play{.changes_state = true, .door = false};
  // The rewarded video's button over the town, waiting, ready, and ready before an advertisement has come.
  gallery.scene("ads_button_waiting", not_in_play, [](Client&, Game& game) {
    game.CONFIG.ads = game.now() + 754;
    game.ADS_BTN.show_btn(game.SCENES.layer(Layer::screens));
  });
  // Its place, a fifth of the height down by the left edge, is where the builders' first circle stands, and its
  // words below the ruby run onto that circle; the game itself puts the button nowhere.
  const Setup by_the_builders{.changes_state = true, .overlaps = {"queue_1>ads_time"}, .door = false};
  for (const bool loaded : {true, false}) {
    gallery.scene(loaded ? "ads_button_ready" : "ads_button_loading", by_the_builders,
                  [loaded](Client& player, Game& game) {
                    player.device.answers.has_ads = loaded;
                    game.ADS_BTN.show_btn(game.SCENES.layer(Layer::screens));
                    game.CONFIG.ads = game.now();
                    game.ADS_BTN.work_btn();
                  });
  }
  // The stand-in's video as it plays and once it has played, and the box that claims the reward.
  gallery.scene("ads_video", not_in_play, [](Client& player, Game& game) {
    game.ADS.init();
    game.ADS.show_rewarded_video({});
    player.wait(1200);
  });
  gallery.scene("ads_video_played", not_in_play, [](Client& player, Game& game) {
    game.ADS.init();
    game.ADS.show_rewarded_video({});
    player.wait(3200);
  });
  gallery.scene("ads_interstitial", not_in_play, [](Client&, Game& game) {
    game.ADS.init();
    game.ADS.show_interstitial({});
  });
  // A banner advertisement lies over the foot of the screen, panel and all, as long as it is up.
  gallery.scene("ads_banner", {.changes_state = true, .overlaps = {"DOWN_PANEL>simulated_ads"}, .door = false},
                [](Client&, Game& game) {
                  game.ADS.init();
                  game.ADS.show_banner();
                });
  gallery.scene("ads_reward", not_in_play, [](Client& player, Game& game) {
    game.ADS.init();
    game.ADS_BTN.show_btn(game.SCENES.layer(Layer::screens));
    game.CONFIG.ads = game.now();
    game.ADS_BTN.work_btn();
    player.tap_node("ads_touch");
    player.wait(3200);
    player.tap_node("ads_close");
    player.wait(500);
  });
  gallery.scene("sound_test", {.from = From::empty_stage, .door = false},
                [](Client&, Game& game) { testSound(game).show(); });
}

}  // namespace brisolt::drive
