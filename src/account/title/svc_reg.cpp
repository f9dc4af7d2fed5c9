/*
 * Draws the registration form, checks the entry, sends it and turns a good reply into a running
 * session. The e-mail field is optional and shares its row with a description, with a switch to
 * swap them. The data goes from the boxes into the config and on to the request; the reply then
 * yields the state that is handed to the login library. A cancelled form wipes the stored
 * credentials again.
 */
#include "account/title/svc_reg.h"

#include "account/lib_login.h"
#include "account/rules/session_start.h"
#include "account/title/title_scenery.h"
#include "core/developer/svc_debug_list.h"
#include "core/game.h"
#include "core/helpers/plain_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/widgets/system_dialogs.h"
#include "ui/kit/press.h"
#include "ui/kit/reg_message.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_input_text.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr auto email_id = "edit.email";
constexpr double email_height = 0.69;

// The error code counts only when "success" is 0. A refusal without a code is read as 0 and falls
// to the default.
RegMessage message_of(const Reply& refusal) {
  if (refusal.get<int>("success") != 0) return RegMessage::try_later;
  switch (refusal.error().value_or(0)) {
    case 1: return RegMessage::login_taken;
    case 2: return RegMessage::mail_taken;
    case 50: return RegMessage::registration_closed;
    default: return RegMessage::not_created;
  }
}

}  // namespace

void svcReg::show() {
  add_title_scenery(game, GR, 0.4);
  draw_fields(0.53, 0.61);
  draw_email_row();
  draw_buttons(game.TEXTS("reg.btn_reg"), 0.78, [this] { reg_new(); });
  add_server_button(game, GR);
  draw_debug_button();
  add_fog(game, GR);
}

void svcReg::draw_debug_button() {
  if (!game.settings.is_debug) return;
  const double inset = _H * 0.04;
  const auto button =
      GR->add_image("interface/btn_debug.png",
                    {.x = SAFE_X + inset, .y = SAFE_Y + inset, .fit_height = _H * 0.045, .name = "btn_debug"});
  on_touch_down(button, [this] { game.SCENES.show<svcDebugList>(); });
}

void svcReg::draw_email_row() {
  const double y = SAFE_Y + _H * email_height;
  GUI.email = add_field({.id = email_id, .hint = TextInput::Hint{.txt = game.TEXTS("reg.PH_email")}}, email_height);
  GUI.description = GR->add<ShadowedText>({.text = game.TEXTS("error_server.desc_reg"),
                                           .style = {.size = _H * 0.02, .width = _H * 0.25, .align = Align::center},
                                           .offset = {_H * 0.002, _H * 0.002}},
                                          {.x = centerX + _H * 0.04, .y = y});
  GUI.toggle = GR->add_image("interface/settings/switch_off.png", {.y = y, .fit_width = _H * 0.07, .name = "email"});
  on_touch_down(GUI.toggle, [this] {
    game.sound.click();
    show_email(!GUI.email->visible());
  });
  // The field makes room for the switch, so that both fit a narrow phone.
  GUI.email->move_by(_H * 0.04, 0);
  GUI.email->set_scale(0.85);
  show_email(false);
}

void svcReg::show_email(bool shown) {
  GUI.email->set_visible(shown);
  GUI.description->set_visible(!shown);
  GUI.toggle->set_picture(shown ? "interface/settings/switch_on.png" : "interface/settings/switch_off.png");
  // The switch moves further left for the field, which is wider than the description. Scaled to
  // 0.85 the field begins 0.1045 of `_H` left of the centre, and the switch, 0.07 wide, ends at
  // 0.115.
  GUI.toggle->set_x(centerX - _H * (shown ? 0.15 : 0.13));
}

void svcReg::reg_new() {
  if (is_blank()) return;
  Config& config = game.CONFIG;
  // The config is filled before the checks, so it can hold a rejected entry; cancelled() clears
  // the login and password.
  config.user = typed_login();
  config.pass = typed_password();
  config.email = game.INPUT_TEXT.text_box(email_id)->text();
  if (!check_touched()) return;

  if (config.email == "EMAIL") config.email.clear();
  // An empty address is allowed and a hidden field is not checked.
  if (GUI.email->visible() && !config.email.empty() && !check_email(config.email)) {
    return toast(game, RegMessage::bad_mail);
  }
  if (check_lengths()) send({config.user, config.pass, config.email});
}

// Refusals are reported even if the form has closed meanwhile, but a session is started only for
// the opening that sent the request.
void svcReg::send(const Entry& entry) {
  auto request = game.cgi.user;
  request.body["login"] = entry.login;
  request.body["password"] = entry.password;
  request.body["email"] = entry.email.empty() ? fmt::format("{0}@{0}.{0}", entry.login) : entry.email;
  request.body["imei"] = game.settings.DEVICE_ID;
  request.body["os"] = game.settings.PLATFORM_NAME;

  game.engine.dialogs.set_busy(true);
  game.api.cgi_perform(request, [this, entry, opening = opening()](const Reply& reply) {
    // Comes before any return, or a refusal would leave the busy sign up.
    game.engine.dialogs.set_busy(false);
    if (!reply.succeeded()) return toast(game, message_of(reply));
    if (opening.alive()) complete(entry, reply);
  });
}

void svcReg::complete(const Entry& entry, const Reply& reply) {
  auto state = state_after_sign_in(game.CONFIG, reply, {SignMode::log_and_pas, entry.login, entry.password});
  // A reply that succeeded may still yield no state, and then nothing is stored.
  if (!state) return toast(game, RegMessage::refused);
  state->user = entry.login;
  state->pass = entry.password;
  state->email = entry.email;
  state->is_reg = true;
  reply.read("bonus", state->bonus);

  // The state is moved away here, so its fields must be filled before. The signal follows once the
  // session has been handed over.
  game.libLOGIN.ingame(std::move(*state), reply);
  registration_user_complete.emit();
}

// Called by the base as the form closes, before the title screen is shown.
void svcReg::cancelled() {
  Config& config = game.CONFIG;
  config.is_reg = false;
  config.user = config.pass = config.did = "";
  game.DATA.save();
}

}  // namespace brisolt
