/*
 * Builds the login and password fields and the two buttons that the sign-in and registration forms
 * share, and checks what was typed. The text lives in the input boxes and is looked up by id at
 * each call, so draw_fields() must run before the getters and checks. On closing, the form leads
 * back to the title screen unless a load or a general closing is under way.
 */
#include "account/title/credential_form.h"

#include "account/title/svc_start.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "ui/kit/reg_message.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/text_button.h"

namespace brisolt {
namespace {

constexpr auto login_id = "edit.user";
constexpr auto password_id = "edit.pass";
constexpr auto login_placeholder = "reg.PH_login";
constexpr auto password_placeholder = "reg.PH_pass";
constexpr std::size_t fewest_characters = 3;
constexpr std::size_t most_characters = 12;

TextInput::Params word_input(const char* id, std::string placeholder) {
  return {.id = id,
          .holder = std::move(placeholder),
          .latin = true,
          .min_symbols = fewest_characters,
          .max_symbols = most_characters};
}

}  // namespace

void CredentialForm::draw_fields(double login_height, double password_height) {
  auto login = word_input(login_id, game.TEXTS(login_placeholder));
  // The password box is found by id when the login is finished, so it need not exist yet at this
  // point.
  login.event_ended = [this] { game.INPUT_TEXT.show_input(password_id); };
  add_field(std::move(login), login_height);

  auto password = word_input(password_id, game.TEXTS(password_placeholder));
  password.secure = true;
  add_field(std::move(password), password_height);
}

Handle<Group> CredentialForm::add_field(TextInput::Params params, double height) {
  const Size size{_H * 0.34, _H * 0.062};
  const auto field = GR->add_group({.x = centerX, .y = SAFE_Y + _H * height});
  field->add_image("interface/bookmark_off.png", {.width = size.width, .height = size.height});

  params.gr = field->add_group();
  // Text, place and look are overwritten here whatever the caller set; the id, placeholder,
  // limits, secrecy and callback pass through.
  params.text.clear();
  params.x = params.y = 0;
  params.width = size.width * 0.92;
  params.height = size.height * 0.9;
  params.align = Align::center;
  params.size = _H * 0.025;
  params.color = white;
  params.inputType = Keyboard::email;
  game.INPUT_TEXT.create(std::move(params));
  return field;
}

void CredentialForm::draw_buttons(const std::string& label, double height, Action action) {
  const double y = SAFE_Y + _H * height;
  add_text_button(game, GR, {button_look::title, label, {_H * 0.28, _H * 0.075}, std::move(action)},
                  {.x = centerX, .y = y});
  add_text_button(game, GR,
                  {button_look::title, game.TEXTS("reg.btn_cancel"), {_H * 0.21, _H * 0.056}, [this] { back(); }},
                  {.x = centerX, .y = y + _H * 0.08});
}

std::string CredentialForm::typed_login() const { return game.INPUT_TEXT.text_box(login_id)->text(); }

std::string CredentialForm::typed_password() const { return game.INPUT_TEXT.text_box(password_id)->text(); }

// A box whose text equals its placeholder counts as untouched, and one such box is enough to fail.
bool CredentialForm::check_touched() {
  const bool touched =
      typed_login() != game.TEXTS(login_placeholder) && typed_password() != game.TEXTS(password_placeholder);
  if (!touched) toast(game, RegMessage::fields_untouched);
  return touched;
}

// Checks the lower limit alone: "ab" fails and "abc" passes. The upper limit of 12 is left to the
// input boxes.
bool CredentialForm::check_lengths() {
  const bool long_enough = typed_login().size() >= fewest_characters && typed_password().size() >= fewest_characters;
  if (!long_enough) toast(game, RegMessage::too_short);
  return long_enough;
}

void CredentialForm::hide() {
  // The loader or a general closing takes over the screen, so neither the clean-up nor the title
  // screen may follow.
  if (game.SCENES.closing_all() || game.SCENES.is_showed(Scene::LOADER)) return;
  cancelled();
  game.SCENES.show<svcStart>();
}

}  // namespace brisolt
