/*
 * Runs the rewarded-video button from its countdown to the granted reward. `show_btn` builds the
 * nodes and starts a timer that calls `work_btn` every half second, which compares the stored due
 * time `CONFIG.ads` with the clock and redraws the button. A touch leads through
 * `show_rewards_video` and a message box to `claim`, which moves the due time on and saves it.
 * `slide` moves the nodes off the screen and back, while two flags keep slides from overlapping.
 */
#include "account/ads/lib_ads_btn.h"

#include "account/ads/lib_ads.h"
#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/time/scheduler.h"
#include "panels/svc_res.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr const char* slide_tag = "anim_ruby_move";

constexpr Color waiting_color = rgb(0xffe56b);
constexpr Color ready_color = rgb(0xf2ffab);
constexpr double waiting_hue = 330;
constexpr double ready_hue = 300;
constexpr double loading_hue = 200;

}  // namespace

libAdsBtn::~libAdsBtn() { hide(); }

void libAdsBtn::show_btn(const Handle<Group>& gr) {
  // Showing again replaces the earlier button, with its timer and tweens.
  hide();
  Config& config = game.CONFIG;
  const Seconds now = game.now();
  // No due time is stored yet, so the first reward is a full wait of 1800 seconds away.
  if (!config.ads) {
    config.ads = now + tick_tick;
    game.DATA.save();
  }
  // A due time that has passed or is close is pushed back: with 12 seconds left it becomes 30,
  // with 500 left it stays.
  if (*config.ads - now < least_wait) {
    config.ads = now + least_wait;
    game.DATA.save();
  }

  GUI.gr = gr->add_group({.name = "ads_button"});
  const double y = SAFE_Y + _H * 0.195;
  GUI.ruby = game.libANIMATION.show(GUI.gr, "ads", {.y = y, .fit_height = _H * 0.1, .name = "ads_ruby"});
  // The ruby is sized by its height, so its width, and with it the resting place, is known only
  // once it exists.
  start_pos_x = SAFE_X + GUI.ruby->shown_width() * 0.9;
  GUI.ruby->set_x(start_pos_x);
  const double plate_y = y + GUI.ruby->shown_height() / 2 + _H * 0.01;
  GUI.bg_time =
      GUI.gr->add_image("interface/arrow_town.png", {.x = start_pos_x, .y = plate_y, .fit_height = _H * 0.035});
  set_hue(GUI.bg_time, waiting_hue);
  GUI.time = GUI.gr->add_text("", {.size = _H * 0.022, .color = waiting_color},
                              {.x = start_pos_x, .y = plate_y, .name = "ads_time"});
  GUI.btn = GUI.gr->add_rect({_H * 0.11, _H * 0.11}, {.fill = transparent},
                             {.x = start_pos_x, .y = y, .visible = false, .name = "ads_touch"});
  on_touch_down(GUI.btn, [this] {
    game.sound.play({.file = "ui/click.mp3"});
    show_rewards_video();
  });

  // `hide` may have cut a slide short; a `sliding_` left set would block every later one.
  slid_away_ = false;
  sliding_ = false;
  // Fills in the text at once instead of half a second later.
  work_btn();
  timer_reward = scope.every(tick_period, [this] { work_btn(); });
}

void libAdsBtn::hide() {
  game.engine.scheduler.cancel_tweens(slide_tag);
  timer_reward.cancel();
  GUI.gr->remove();
  // Empty handles tell `work_btn` that there is no button.
  GUI = {};
}

void libAdsBtn::work_btn() {
  // A reply to `claim` can arrive after `hide`.
  if (!GUI.gr) return;
  const Seconds remaining = game.CONFIG.ads.value_or(0) - game.now();
  // Each call takes off half a second, in step with `tick_period`, so 20 lasts for 40 calls.
  // Nothing refills it: once it is used up, a later showing slides away at its first call if the
  // wait is still running.
  if (tick_hide > 0) tick_hide = std::max(0.0, tick_hide - 0.5);

  if (tick_hide == 0 && remaining > 0 && !slid_away_ && !sliding_) slide(true);

  if (remaining < 1) {
    GUI.btn->set_visible(true);
    // The button can be touched in both cases. While no video is at hand, a touch ends in the
    // alert of `show_rewarded_video`.
    if (game.ADS.can_show(AdType::rewarded_video)) {
      GUI.time->set_text(game.TEXTS("ads.get"));
      GUI.time->set_font_size(_H * 0.024);
      GUI.time->set_color(ready_color);
      set_hue(GUI.bg_time, ready_hue);
    } else {
      GUI.time->set_text(game.TEXTS("ads.load"));
      GUI.time->set_font_size(_H * 0.02);
      GUI.time->set_color(ready_color);
      set_hue(GUI.bg_time, loading_hue);
    }
    // Brings the button back once the wait is over; a slide still under way must land first.
    if (slid_away_ && !sliding_) slide(false);
    return;
  }
  GUI.time->set_text(get_diff_time(remaining));
  GUI.time->set_font_size(_H * 0.022);
  GUI.time->set_color(waiting_color);
  set_hue(GUI.bg_time, waiting_hue);
  GUI.btn->set_visible(false);
}

void libAdsBtn::slide(bool away) {
  sliding_ = true;
  const double goal = away ? SAFE_X - _W * 0.1 : start_pos_x;
  for (const Handle<>& node : {Handle<>(GUI.ruby), Handle<>(GUI.bg_time), Handle<>(GUI.time), Handle<>(GUI.btn)}) {
    node->tween({.time = slide_time, .x = goal, .tag = slide_tag});
  }
  // The flags change only on landing, so `work_btn` cannot start the opposite slide midway. The
  // delay belongs to the group, which `hide` removes, and so does not reach into the next showing.
  GUI.gr->scope().after(slide_time, [this, away] {
    sliding_ = false;
    slid_away_ = away;
  });
}

void libAdsBtn::show_rewards_video() {
  // There is no `skip`: closing the video early grants nothing and leaves the due time as it was,
  // so the player can try again.
  game.ADS.show_rewarded_video({.success = [this] {
    game.SCENES.show(&svcMessage::show,
                     {.title = game.TEXTS("ads.receive", 1),
                      .text = game.TEXTS("ads.receive", 2),
                      .btn = {{.key = "yes", .title = game.TEXTS("ads.receive", 3), .event = [this] { claim(); }}}});
  }});
}

void libAdsBtn::claim() {
  game.api.cgi_perform(game.cgi.users.get_ruby_ads, [this](const Reply& reply) {
    // Both early returns leave the due time alone, so the button stays ready for another try.
    if (!reply.ok()) return toast_error(game, "connect");
    // Only a granted reward starts the wait again.
    if (!reply.succeeded()) return toast(game, game.TEXTS("gui.error_ads_2", 2));
    if (const auto resources = reply.get<Resources>("resources")) {
      game.SCENES.get<svcRes>().update(*resources);
    }
    game.CONFIG.ads = game.now() + tick_tick;
    game.DATA.save();
    work_btn();
  });
}

}  // namespace brisolt
