/*
 * Draws the title screen and signs the player in by one of three ways: a Google account, the
 * stored login and password, or the login form. A known account is greeted by name, and otherwise
 * the player chooses a mode. is_auth decides which entrance is drawn and whether stored
 * credentials are used; a refusal clears it and redraws the entrance with the chooser. The screen
 * may also sign in by itself, but not before the privacy policy has been accepted.
 */
#include "account/title/svc_start.h"

#include <utility>

#include "account/lib_attribution_analytics.h"
#include "account/lib_gpgs.h"
#include "account/lib_login.h"
#include "account/title/svc_auth.h"
#include "account/title/svc_privacy_policy.h"
#include "account/title/title_scenery.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/reg_message.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/text_button.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Color chosen_color = rgb(0xfffd71);

constexpr std::pair<SignMode, const char*> modes[] = {{SignMode::google, "auth_start.use_google"},
                                                      {SignMode::log_and_pas, "auth_start.login_and_password"}};

}  // namespace

void svcStart::show() {
  is_auth = !game.CONFIG.user_info.username.empty();
  // Stored credentials are good only in their own mode, whatever has been chosen since.
  sign_mode = is_auth ? game.CONFIG.sign_mode : sign_mode.value_or(SignMode::google);

  add_title_scenery(game, GR, 0.6);
  entrance_ = GR->add_group();
  draw_entrance();
  add_server_button(game, GR);
  add_fog(game, GR);

  // The wish holds for one showing. Left standing, it would repeat a failing load for ever.
  const bool by_itself = std::exchange(game.OPTIONS.is_auto_login, false);
  // The policy goes first: if it is still to be accepted, the wish to sign in is spent without
  // effect.
  if (!game.OPTIONS.is_privacy_policy) {
    game.SCENES.show<svcPrivacyPolicy>();
  } else if (by_itself) {
    login();
  }
  game.ATTRIBUTION.trackEvent("player_login_screen");
  game.DATA.tell_troubles();
}

void svcStart::login() {
  // Google comes first because it takes this route with or without a stored account. The stored
  // login serves the other mode only.
  if (sign_mode == SignMode::google) return login_with_google();
  if (is_auth) return game.libLOGIN.set_login(game.CONFIG.login, game.CONFIG.password, on_answer());
  close();
  game.SCENES.show<svcAuth>();
}

void svcStart::login_with_google() {
  game.libGPGS.login(opening().guard([this](const std::optional<std::string>& mail) {
    // Without a mail address no request is sent, so the refusal is reported here.
    if (mail) return game.libLOGIN.set_google_login(*mail, on_answer());
    toast(game, RegMessage::refused);
    offer_chooser();
  }));
}

std::function<void(const Reply&)> svcStart::on_answer() {
  // A session closes this screen, so an answer that finds it open was a refusal.
  return opening().guard([this](const Reply& reply) {
    // If the reply is not ok, the entrance stays as it was and the same account can be tried
    // again.
    if (reply.ok()) offer_chooser();
  });
}

void svcStart::offer_chooser() {
  // Logging out takes a session, so an account that is refused for good would bar every other from this device.
  // It stays stored until another signs in, and is greeted again at the next showing.
  if (std::exchange(is_auth, false)) draw_entrance();
}

void svcStart::set_sign_mode(SignMode mode) {
  sign_mode = mode;
  for (const ModeRow& row : rows_) {
    row.mark->set_picture(row.mode == mode ? "interface/auth/on.png" : "interface/auth/off.png");
    row.label->set_text_color(row.mode == mode ? chosen_color : white);
  }
}

void svcStart::draw_entrance() {
  // Cleared with the group, as the handles belong to the removed rows and the count places the new
  // ones.
  rows_.clear();
  entrance_->clear();
  const double button_y = SAFE_Y + _H * (is_auth ? 0.81 : 0.765);
  add_text_button(game, entrance_,
                  {button_look::title, game.TEXTS("auth_start.sign_in"), {_H * 0.3, _H * 0.08}, [this] { login(); }},
                  {.x = centerX, .y = button_y, .name = "sign_in"});
  // The greeting stands above the button, at 0.727 of the height, and the chooser below it, with
  // rows at 0.85 and 0.906.
  is_auth ? draw_greeting(button_y - _H * 0.083) : draw_chooser(button_y + _H * 0.085);
}

void svcStart::draw_greeting(double y) {
  const char* comma = game.right_to_left() ? "، " : ", ";
  const auto text = game.TEXTS("auth_start.greetings") + comma + game.CONFIG.user_info.profile.nickName + "!";
  entrance_->add_image("interface/auth/band.png", {.x = centerX, .y = y, .width = _H * 0.48, .height = _H * 0.056});
  entrance_
      ->add<ShadowedText>({.text = text, .style = {.font = font_title, .size = _H * 0.028, .color = colors::gold}},
                          {.x = centerX, .y = y})
      ->shrink_to_fit({.width = _H * 0.36});
}

void svcStart::draw_chooser(double y) {
  const Mirror mirror(game);
  const Size size{_H * 0.34, _H * 0.056};
  for (const auto& [mode, text_key] : modes) {
    const auto row = entrance_->add_group({.x = centerX, .y = y + size.height * static_cast<double>(rows_.size())});
    // An unseen plate makes the whole row touchable, not just its mark and label.
    on_touch_down(row->add_rect(size, {.fill = transparent}), [this, chosen = mode] {
      game.sound.click();
      set_sign_mode(chosen);
    });
    const auto mark =
        row->add_image("interface/auth/off.png", {.x = mirror.offset(_H * -0.115), .scale = _H * 0.00048});
    const auto label = row->add<ShadowedText>({.text = game.TEXTS(text_key), .style = {.size = _H * 0.024}},
                                              {.x = mirror.offset(_H * -0.085), .anchor = mirror.anchor(anchor::left)});
    rows_.push_back({mode, mark, label});
  }
  // All rows are drawn as off, so the current mode is marked once they exist.
  set_sign_mode(*sign_mode);
}

}  // namespace brisolt
