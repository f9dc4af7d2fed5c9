/*
 * Slides in a panel with a text field, sends the typed promo code to the server, and on success
 * swaps the input panel for one that shows what the code brought. Control runs from the verify
 * button through verify() and its reply to take(), which reads the gift, starts its animation and
 * stores it in the player's state. The accept_ flag links the drawing to the button: the gift
 * panel can be dismissed only after its contents have appeared. Both panels leave through
 * slide_out(), which closes the window once the panel is off screen.
 */
#include "economy/rewards/svc_promocode.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/gift_cards.h"
#include "economy/rewards/rules/gift_gains.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "panels/svc_res.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/text_input.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// The server's error for a code that this player has used before.
constexpr int used_before = 40;

}  // namespace

void svcPromocode::show() {
  // A true value left from an earlier gift would let the next gift panel be dismissed before its
  // icons appear.
  accept_ = false;
  add_backdrop(0, false);
  // Sizes and positions in both panels derive from this width, so it must be set before anything
  // is drawn. With FULL_W at 1000 the phone panel is 930 wide and 669.6 high.
  panel_width_ = FULL_W * (IS_IPAD ? 0.7 : 0.93);
  const double height = panel_width_ * 0.72;
  // Starts wholly beyond the right edge: the middle lies a full panel width outside, so the left
  // edge is still half a panel width away from the screen.
  input_panel_ = GR->add_group({.x = FULL_W + panel_width_, .y = centerY, .name = "promo_input"});
  input_panel_->add_image("interface/promocode/promocode_panel.png", {.width = panel_width_, .height = height})
      ->swallow_touches();
  input_panel_->add_image("interface/promocode/new_field_v1.png",
                          {.y = -height * 0.38, .width = panel_width_ * 0.8, .height = height * 0.16});
  input_panel_->add_text(game.TEXTS("promocode.title"), {.font = font_title, .size = _H * 0.026, .color = colors::gold},
                         {.y = -height * 0.38});
  input_panel_->add_image("interface/promocode/promocode_field.jpg",
                          {.y = -height * 0.1, .width = panel_width_ * 0.8, .height = height * 0.17});
  // Captures the local variables by reference, which is fine only because it is called while
  // show() runs. The callbacks stored in the button capture just the window.
  const auto add_button = [&](const char* picture, const char* label, double y, const char* name, Action act) {
    input_panel_->add<Button>(
        {.picture = std::string("interface/promocode/") + picture,
         .size = Size{panel_width_ * 0.5, height * 0.15},
         .label = game.TEXTS(std::string("promocode.") + label),
         .label_style = {.font = font_title, .size = _H * 0.023, .color = button_ink},
         .on_press = [this] { game.sound.play({.file = "ui/click.mp3", .channel = Channel::sound}); },
         .on_release = std::move(act)},
        {.y = y, .name = name});
  };
  add_button("promo_btn_check.png", "verify", height * 0.13, "verify", [this] { verify(); });
  add_button("promo_btn_exit.png", "exit", height * 0.33, "exit", [this] { slide_out(input_panel_); });

  // The field is created only when the panel has arrived, at the place where the picture of the
  // field already stands. The height is captured by value because show() has long returned by
  // then.
  input_panel_->tween({.time = slide_time, .delay = 100, .x = centerX, .on_complete = [this, height] {
                         field_ = game.INPUT_TEXT.create({.id = "promocode",
                                                          .gr = input_panel_,
                                                          .text = "",
                                                          .holder = std::string(placeholder),
                                                          .x = 0,
                                                          .y = -height * 0.1,
                                                          .width = panel_width_ * 0.72,
                                                          .height = height * 0.17,
                                                          .align = Align::center,
                                                          .size = panel_width_ * (IS_IPAD ? 0.048 : 0.058) * 0.6,
                                                          .color = black,
                                                          .color2 = black});
                       }});
}

void svcPromocode::slide_out(const Handle<Group>& panel) {
  // Both panels use this path, and a press does nothing while order_click is false.
  if (!order_click) return;
  // When the gift panel leaves, take() has already removed the field, so this removal runs a
  // second time on the same handle.
  field_->remove();
  // The window closes only when the movement ends, 800 ms after the press: 100 of delay and 700 of
  // sliding.
  panel->tween({.time = slide_time, .delay = 100, .x = FULL_W + panel_width_, .on_complete = [this] { close(); }});
}

void svcPromocode::verify() {
  // The field appears only at the end of the opening slide, while the button can be pressed before
  // that.
  if (!field_ || !order_click) return;
  const std::string code = field_->text();
  // Text equal to the placeholder counts as nothing typed, so no request is sent and no error is
  // shown.
  if (code == placeholder) return;
  // These two would name no code but a step in the path.
  if (code == "." || code == "..") return toast_error(game, "error_promocode");
  // A copy, so the code added to the path and the body below do not stay in the shared request
  // definition.
  Request request = game.cgi.promocode.set_promocode;
  request.extend_uri(code);
  request.body["did"] = game.CONFIG.did;
  // The value of opening() travels with the request, so that the reply can tell whether the
  // showing of the window that sent it still lasts.
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    // Failures are told apart in order: no usable reply at all, then a refusal by the server,
    // where error 40 gets its own text and the others share one.
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) {
      return toast_error(game, reply.error() == used_before ? "error_promocode_multiple" : "error_promocode");
    }
    // Must be tested before take(), which works on the panel and field handles of a live showing.
    if (!opening.alive()) {
      // The gift is granted all the same: it is taken, and nothing is drawn.
      if (const auto resources = reply.get<Resources>("resources")) game.SCENES.get<svcRes>().update(*resources);
      game.CONFIG.items.update(reply.json["items"]);
      return game.DATA.save();
    }
    take(reply);
  });
}

// Stores and saves the gift in this same call, without waiting for the tweens or the accept
// button, so the reward does not depend on the player watching the animation to its end.
void svcPromocode::take(const Reply& reply) {
  Config& config = game.CONFIG;
  GiftReply gift = read_gift(config, reply);
  const Gains& gains = gift.gains;
  // A resource that only the reply knows is no gift.
  Resources grown;
  for (const auto& [key, amount] : gains.resources) {
    if (config.res.contains(key)) grown[key] = amount;
  }

  gift_panel();
  field_->remove();
  input_panel_->tween({.time = 500, .delay = 100, .alpha = 0});
  // Counts the pictures in the row, not the amounts: two kinds of items and one resource make 3.
  // It has to match the number of rendering_gift() calls below, since it decides where the row
  // starts.
  const int total = static_cast<int>(gains.items.size() + grown.size());
  // The input panel fades from 100 to 600 ms and this one from 550 to 1050 ms, so they overlap
  // briefly. The gains are captured by value because the callback runs after take() has returned
  // and its locals are gone.
  gift_panel_->tween({.time = 500, .delay = 550, .alpha = 1, .on_complete = [this, gains, grown, total] {
                        int number = 0;
                        for (const auto& [id, count] : gains.items)
                          rendering_gift(item_picture(game, id), count, total, ++number);
                        for (const auto& [key, amount] : grown)
                          rendering_gift(resource_picture(key), amount, total, ++number);
                        // A code that brought nothing to show can still be accepted.
                        if (total == 0) accept_ = true;
                      }});

  keep_gift(game, gift);
  // Comes after keep_gift(), so that the saved data already holds the gift.
  game.DATA.save();
}

// Builds the panel at full transparency in the middle of the screen. take() fades it in and
// rendering_gift() adds the gifts to it later.
void svcPromocode::gift_panel() {
  const double height = panel_width_ * 0.72;
  gift_panel_ = GR->add_group({.x = centerX, .y = centerY, .alpha = 0, .name = "promo_gifts"});
  gift_panel_->add_image("interface/promocode/new_panel.png", {.width = panel_width_, .height = height})
      ->swallow_touches();
  gift_panel_->add_image("interface/promocode/new_field_v1.png",
                         {.y = -height * 0.38, .width = panel_width_ * 0.8, .height = height * 0.16});
  gift_panel_->add_text(game.TEXTS("promocode.gift"), {.font = font_title, .size = _H * 0.026, .color = colors::gold},
                        {.y = -height * 0.38});
  gift_panel_->add<Button>({.picture = "interface/promocode/promocode_gift_btn.png",
                            .size = Size{panel_width_ * 0.5, height * 0.15},
                            .label = game.TEXTS("promocode.accept"),
                            .label_style = {.font = font_title, .size = _H * 0.023, .color = button_ink},
                            .on_press =
                                [this] {
                                  // Press and release both test accept_, so an early press is
                                  // silent as well as without effect.
                                  if (accept_) game.sound.play({.file = "ui/click.mp3", .channel = Channel::sound});
                                },
                            .on_release =
                                [this] {
                                  if (accept_) slide_out(gift_panel_);
                                }},
                           {.y = height * 0.36, .name = "accept"});
}

// Draws one gift of the row. The number counts from 1 and the total is that of the whole row,
// because every icon needs both to find its place.
void svcPromocode::rendering_gift(const std::string& picture, Amount count, int total, int number) {
  const double size = panel_width_ * 0.15;
  const double height = panel_width_ * 0.72;
  // Offsets are in icon widths, with 1.4 between neighbours. Four gifts stand at -2.1, -0.7, 0.7
  // and 2.1, and three at -1.4, 0 and 1.4, which centres both rows on the panel.
  const double first = total == 1 ? 0 : total == 2 ? -0.75 : total == 3 ? -1.4 : -2.1;
  const double x = (first + 1.4 * (number - 1)) * size;
  const auto icon =
      gift_panel_->add_image(picture, {.x = x, .y = -height * 0.16, .fit_width = size, .fit_height = size, .alpha = 0});
  // The icon drops by a tenth of the panel height while it fades in, and the sound marks its
  // landing after 350 ms.
  icon->tween({.time = 250, .delay = 100, .y = -height * 0.06, .alpha = 1, .on_complete = [this] {
                 game.sound.play({.file = "ui/UI2.mp3", .channel = Channel::sound});
               }});
  const double field_y = height * 0.16;
  const auto field = gift_panel_->add_image(
      "interface/promocode/promocode_gift_field.png",
      {.x = x, .y = field_y + height * 0.06, .width = size * 1.1, .height = size * 0.33, .alpha = 0});
  const auto text = gift_panel_->add_text(persian_signs_after({"x", ci_norm(count)}, game.right_to_left()),
                                          {.font = font_dig, .size = _H * 0.02, .color = white},
                                          {.x = x, .y = field_y + height * 0.06, .alpha = 0});
  field->tween({.time = 250, .delay = 250, .y = field_y, .alpha = 1});
  // Unlocks the accept button. The amount settles 500 ms after the call, and no other part of the
  // gift settles later.
  text->tween({.time = 250, .delay = 250, .y = field_y, .alpha = 1, .on_complete = [this] { accept_ = true; }});
}

}  // namespace brisolt
