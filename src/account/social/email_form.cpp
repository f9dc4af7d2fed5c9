/*
 * Puts a box with an e-mail field on the screens layer and hands the typed text to a callback at
 * most once. The first event that ends the input removes the whole group; later ones are ignored.
 */
#include "account/social/email_form.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "engine/widgets/text_field.h"
#include "ui/kit/svc_ui.h"

namespace brisolt {

Handle<Group> show_email_form(Game& game, std::function<void(const std::string& email)> on_done) {
  const Metrics& screen = game.metrics;
  const auto GR = game.SCENES.layer(Layer::screens)->add_group({.name = "email_form"});
  const auto form = GR->add_image(
      "interface/msg_box_2.png",
      {.x = screen.centerX, .y = screen.centerY, .width = screen._W * 0.9, .height = screen._H * 0.08, .name = "form"});
  form->swallow_touches();
  // Shared, so that the flag lives on in the handler after this function has returned.
  const auto done = std::make_shared<bool>(false);
  game.ui.createTextBox({.group = GR,
                         .x = screen.centerX,
                         .y = screen.centerY,
                         .width = screen._W * 0.82,
                         .height = screen._H * 0.06,
                         .type = Keyboard::email,
                         .event = [GR, done, on_done = std::move(on_done)](const TextField::Event& event) {
                           using enum TextField::Event::Phase;
                           // The flag is set before the group is removed, so even an `ended` event
                           // raised by the removal itself would be dropped.
                           if (*done || (event.phase != submitted && event.phase != ended)) return;
                           *done = true;
                           // Copied first, as the event's text might not outlive the field.
                           const std::string email = event.text;
                           GR->remove();
                           // An empty callback is allowed; `svcVK` passes one.
                           if (on_done) on_done(email);
                         }});
  return GR;
}

}  // namespace brisolt
