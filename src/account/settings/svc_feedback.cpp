/*
 * Builds a form of three text fields with two buttons, and sends what was typed to the server.
 * `show` lays the form out and keeps the field handles in `GUI`, from which `send` reads the texts
 * back. A faulty note brings up a message and leaves the form open; a good one is handed to the
 * API and the form closes. A successful reply then brings a message of thanks.
 */
#include "account/settings/svc_feedback.h"

#include <algorithm>

#include "account/rules/feedback_note.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "data/texts.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/text_button.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {

void svcFeedback::show() {
  add_backdrop(0.1, false);
  // Half of `_H`, but at most 98% of `_W`: with `_H` at 1000 and `_W` at 400 the form is 392 wide,
  // not 500.
  const double width = std::min(_H * 0.5, _W * 0.98);
  const auto form = GR->add_group({.x = centerX, .y = centerY});
  form->add_image("interface/guild/frame_guild.jpg", {.width = width, .height = _H * 0.85})->swallow_touches();
  form->add_text(game.TEXTS("svc_feedback.title"), {.font = font_title, .size = _H * 0.03, .color = colors::gold},
                 {.y = _H * -0.365});

  const double inner = width * 0.84;
  GUI.name = add_field(form, inner, {"name", "you_name", -0.28, 0.055});
  GUI.mail = add_field(form, inner, {"mail", "mail", -0.165, 0.055, Keyboard::email});
  GUI.msg = add_field(form, inner, {"msg", "msg", -0.05, 0.34, Keyboard::text, true});

  const Size button{inner * 0.48, _H * 0.06};
  add_text_button(game, form, {button_look::confirm, game.TEXTS("svc_feedback.send"), button, [this] { send(); }},
                  {.x = inner * -0.26, .y = _H * 0.35});
  add_text_button(game, form, {button_look::cancel, game.TEXTS("svc_feedback.cancel"), button, [this] { back(); }},
                  {.x = inner * 0.26, .y = _H * 0.35});
}

// Draws into the caller's group and touches none of the form's own nodes, so the icon can stand on
// another screen while the form is closed.
Handle<Image> svcFeedback::create_btn(const Handle<Group>& gr, double x, double y) {
  const auto icon = gr->add_image("interface/feedback.png", {.x = x, .y = y, .scale = _H * 0.00031});
  on_touch_down(icon, [this] {
    game.sound.click();
    game.SCENES.show<svcFeedback>();
  });
  return icon;
}

Handle<TextField> svcFeedback::add_field(const Handle<Group>& form, double width, const Field& field) {
  const double height = _H * field.height;
  // `top` is the upper edge of the field, while nodes are placed by their centre, so half the
  // height is added. The message field, with a top of -0.05 and a height of 0.34, is centred at
  // 0.12 `_H`.
  const double y = _H * field.top + height / 2;
  form->add_text(game.TEXTS("svc_feedback", field.label), {.size = _H * 0.021}, {.y = _H * (field.top - 0.021)});
  form->add_image("interface/alliance/frame_description.png", {.y = y, .width = width, .height = height});

  // Single-line fields are centred, which suits either reading direction; the multiline one begins
  // at the side where reading begins.
  const Align align = field.multiline ? Mirror(game).align(Align::left) : Align::center;
  return form->add<TextField>({.size = {width * 0.96, height * 0.94},
                               .placeholder = game.TEXTS(fmt::format("svc_feedback.tb_{}", field.name)),
                               .style = {.size = _H * 0.021, .color = black, .align = align},
                               .background = transparent,
                               .keyboard = field.keyboard,
                               .multiline = field.multiline},
                              {.y = y, .name = field.name});
}

void svcFeedback::send() {
  const FeedbackNote note{GUI.name->text(), GUI.mail->text(), GUI.msg->text()};
  // The number of the fault ends the text key, so each value `first_fault` can give needs a text
  // of that number. Returning here keeps the typed texts for the player to correct.
  if (const auto fault = first_fault(note)) {
    game.SCENES.show<svcMessage>(
        {.title = game.TEXTS("svc_feedback.tb_msg_error_0.1"),
         .text = game.TEXTS(fmt::format("svc_feedback.tb_msg_error_{}", static_cast<int>(*fault))),
         .color = rgb(0xc00000),
         .btn = {{"ok", game.TEXTS("svc_feedback.tb_msg_error_0.2")}}});
    return;
  }

  // `auto` takes a copy, so the note is filled into this request and not into the entry kept under
  // `game.cgi`.
  auto request = game.cgi.users.feedback;
  request.body["name"] = note.name;
  request.body["mail"] = note.mail;
  request.body["message"] = note.message;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (reply.succeeded()) thank();
  });
  // Does not wait for the reply. `thank` may therefore run when the form has gone, and it uses
  // none of the fields, only a message of its own.
  close();
}

void svcFeedback::thank() {
  const auto text = [this](int entry) { return game.TEXTS("svc_feedback.tb_msg_success", entry); };
  game.SCENES.show<svcMessage>(
      {.title = text(1), .text = text(2), .color = rgb(0x023500), .btn = {{"ok", text(3)}}, .is_top = true});
}

}  // namespace brisolt
