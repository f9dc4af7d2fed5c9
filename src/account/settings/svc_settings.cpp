/*
 * Lays the settings out as one scrolling list and carries out the account actions. `create` makes
 * the scroll view first, because the sections hang in its content, then fills it and adds the
 * frame last. `add_section` draws a heading and gives back its group, into which a section's own
 * function draws. Hiding the screen saves the options and ends the team section's show.
 */
#include "account/settings/svc_settings.h"

#include "account/settings/sections.h"
#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/lib_player.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/text_button.h"

namespace brisolt {

void svcSettings::create() {
  game.OPTIONS.interface = "new";
  game.DATA.save_options();

  GR->add_image("interface/settings/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double separator = SAFE_Y + _H * 0.225;
  const double list_height = _H * 0.743;
  // The view is placed by its centre, hence half its height in `y`. Measured from `SAFE_Y`, it
  // runs from 0.237 to 0.98 `_H`, starting 0.012 below the separator.
  GUI.scroll = game.scrollView.create({.gr = GR,
                                       .width = _W * 0.96,
                                       .height = list_height,
                                       .x = centerX,
                                       .y = separator + _H * 0.012 + list_height / 2,
                                       .sHeight = _H * 1.4,
                                       .friction = 0.6});
  draw_sections();

  add_frame(
      {.title = game.TEXTS("settings.t"), .sep = separator, .icon = svcDecorFr::Icon{"interface/bg_settings.png"}});
}

void svcSettings::hide() {
  game.DATA.save_options();
  // Needs `team_`, so `create` must have run before the screen is hidden.
  team_->hide_matrix();
}

// The heights are fixed by hand, so a section that grows must push the later ones down. The
// account heading stands at 0.73 and its lowest button at 0.73 + 0.23 = 0.96, just above the next
// heading at 1.03. The last row of the team section is centred at 1.31, within the 1.4 `_H` given
// to the scroll view as `sHeight`.
void svcSettings::draw_sections() {
  const auto heading = [this](const char* text_key) { return game.TEXTS(text_key) + ":"; };
  draw_help_section(game, add_section(heading("settings.t_help"), 0.02));
  draw_links_section(game, add_section(heading("svc_feedback.links"), 0.22));
  draw_sound_section(game, add_section(heading("settings.snd_settings"), 0.37));
  draw_language_section(game, add_section(game.TEXTS("settings.language"), 0.58));
  draw_account_section(add_section(heading("settings.t_account"), 0.73));
  // Kept as a member because its tap handlers and timers work on after this call; `emplace` also
  // replaces the section of an earlier `create`. It gets `GR` besides its own group so that the
  // words can fall over the whole screen and not just inside the list.
  team_.emplace(game, add_section(heading("settings.about_us"), 1.03), GR);
}

Handle<Group> svcSettings::add_section(const std::string& caption, double height) {
  const double width = GUI.scroll->width();
  const auto section = GUI.scroll->content()->add_group({.x = width / 2, .y = _H * height});
  section->add_image("interface/settings/stripe.png", {.width = width, .height = _H * 0.04});
  section->add_text(caption, {.font = font_title, .size = _H * 0.021, .color = colors::gold});
  return section;
}

void svcSettings::draw_account_section(const Handle<Group>& section) {
  const Size size{_H * 0.32, _H * 0.06};
  add_text_button(game, section,
                  {button_look::neutral, game.TEXTS("settings.bind_google"), size, [this] { binding_.check_bind(); }},
                  {.y = _H * 0.07});
  add_text_button(game, section,
                  {button_look::destructive, game.TEXTS("settings.log_out"), size, [this] { log_out(); }},
                  {.y = _H * 0.15, .name = "log_out"});
  add_text_button(game, section,
                  {.look = button_look::neutral,
                   .label = game.TEXTS("settings.copy_info"),
                   .size = size,
                   .action = [this] { copy_login(); },
                   .acts_when_pressed = true},
                  {.y = _H * 0.23});
}

void svcSettings::log_out() { game.libEXIT.start({.remove_data = true, .from = "svcSettings: log_out"}); }

void svcSettings::copy_login() {
  game.engine.device.set_clipboard("login: " + game.CONFIG.user_info.username);
  game.MINI_TIPS.show(game.TEXTS("settings.copy_info_complete"));
}

}  // namespace brisolt
