// The two overlays of the dice poker screen: the bet dialog and the rules page.

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "events/svc_poker.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/svc_slider.h"
#include "ui/kit/value_slider.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// A closing overlay waits this long and then fades, so it is hidden 400 ms after the press.
constexpr Millis fade_delay = 100;
constexpr Millis fade_time = 300;

}  // namespace

// Leaves the starting alpha to the layer: the tween rises from whatever it is, which after a
// completed close is 0. The layer has to be made visible as well, since closing hides it.
void svcPoker::fade_in(const Handle<Group>& layer) {
  GR->insert(layer);
  layer->set_visible(true);
  scope.tween(layer, {.time = fade_time, .delay = fade_delay, .alpha = 1, .tag = "anim_panel"});
}

void svcPoker::open_rate() {
  // Built anew at each opening, because the gold held and the accepted bet may have changed since
  // the last.
  rate();
  fade_in(rate_layer_);
}

void svcPoker::rate() {
  // Without this each opening would lay another dialog over the one before.
  rate_layer_->clear();
  const Mirror mirror(game);
  // Reaches beyond the screen on every side, and keeps touches from the poker table while the
  // dialog is visible.
  rate_layer_->add_rect({FULL_W * 1.5, FULL_H * 1.5}, {.fill = black.with_alpha(0.3)}, {.x = centerX, .y = centerY})
      ->swallow_touches();
  const double width = _W * (IS_IPAD ? 0.7 : 0.9);
  // The height follows the width in a fixed ratio, 340 for a width of 524. The offsets and text
  // sizes of the dialog are mostly fractions of these two, so it scales as a whole.
  const double height = width * 680 / 1048;
  const Point box{centerX, SAFE_Y + _H / 2};
  rate_layer_->add_image("interface/msg_box.png", {.x = box.x, .y = box.y, .width = width, .height = height});
  // Starts at the last bet that the server accepted, not at the last reading of the slider.
  slider_ = game.SLIDER.new_(rate_layer_,
                             {.width = width * 0.73,
                              .height = height * 0.04,
                              .minimum = poker::least_bet,
                              .value = bet_,
                              .total = poker::greatest_bet,
                              .units = "",
                              .colors = {.background = rgb(0x7b4b1b), .fill = rgb(0xc1762a), .plate = white}},
                             {.x = box.x, .y = box.y, .name = "poker_slider"});

  const double top = box.y - height * 0.3;
  rate_layer_->add_text(game.TEXTS("tavern.rate_txt_2"),
                        {.font = font_title, .size = width * 0.045, .color = black, .align = mirror.align(Align::left)},
                        {.x = box.x + mirror.offset(-width * 0.4), .y = top, .anchor = mirror.anchor(anchor::left)});
  // On the right: what is held, its coin and the amount, which reads from the right in Persian as the words do.
  const double gold_width = _W * (IS_IPAD ? 0.04 : 0.05);
  const double gap = gold_width * 0.2;
  const TextStyle held_style{.font = font_title, .size = width * 0.043, .color = black};
  // A running offset from the middle of the box, lowered by the width of each piece and a gap.
  // With a width of 1000, a coin of 50, a gap of 10 and an amount 120 wide, it goes from 400 to
  // 270, the coin is centred at 245, and the words end at 210. Mirroring is applied only where a
  // piece is placed, so the sums are the same in every language.
  double right = width * 0.4;
  const auto amount =
      rate_layer_->add_text(ci_norm(game.CONFIG.res.of("gold")), held_style,
                            {.x = box.x + mirror.offset(right), .y = top, .anchor = mirror.anchor(anchor::right)});
  // The amount has to be added first, as the coin's place depends on its measured width.
  right -= amount->size().width + gap;
  rate_layer_->add_image("raw/gold.png",
                         {.x = box.x + mirror.offset(right - gold_width / 2), .y = top, .fit_width = gold_width});
  right -= gold_width + gap;
  rate_layer_->add_text(game.TEXTS("tavern.you_have"), held_style,
                        {.x = box.x + mirror.offset(right), .y = top, .anchor = mirror.anchor(anchor::right)});
  // The slider is not mirrored, so its far end is on the right in every language.
  rate_layer_->add_image("raw/gold.png",
                         {.x = box.x + width * 0.42, .y = box.y + height * 0.02, .fit_width = gold_width});

  const double button_width = _W * (IS_IPAD ? 0.17 : 0.22);
  // The references captured here serve only while rate() runs. The press action outlives it and
  // therefore copies `accept`.
  const auto button = [&](const char* colour, const char* caption, double x, const char* name, bool accept) {
    const auto group = rate_layer_->add_group({.x = box.x + mirror.offset(x), .y = box.y + height * 0.3, .name = name});
    group->add_image(std::string("interface/msg_btn_") + colour + ".png",
                     {.width = button_width, .height = button_width * 94 / 294});
    group->add_text(game.TEXTS("obj_exchange_units", caption),
                    {.font = font_title, .size = button_width * 0.18, .color = black, .align = Align::center});
    on_press(
        game, group, {.action = [this, accept] {
          scope.tween(
              rate_layer_,
              {.time = fade_time, .delay = fade_delay, .alpha = 0, .tag = "anim_panel", .on_complete = [this, accept] {
                 // The dialog is hidden before the bet is checked, so a refusal shows its toast
                 // without it. The slider is read only now, at the end of the fade, and must still
                 // exist then: closing hides the layer but does not clear it.
                 rate_layer_->set_visible(false);
                 if (accept) accept_bet(slider_->get());
               }});
        }});
  };
  // The offsets are mirrored, so the two buttons change sides in a mirrored language.
  button("green", "accept", -width * 0.2, "poker_accept", true);
  button("red", "cancel", width * 0.2, "poker_cancel", false);
}

void svcPoker::accept_bet(std::int64_t reading) {
  // Judged here first, so a bet that is unset or exceeds the gold held costs no request.
  switch (poker::check_bet(reading, game.CONFIG.res.of("gold"))) {
    case poker::BetCheck::unset: return toast("tavern.rate_error1");
    case poker::BetCheck::too_much: return toast("tavern.rate_error2");
    case poker::BetCheck::send: break;
  }
  // A copy, so that the bet is written into this request and not into the one kept in `game.cgi`.
  auto request = game.cgi.poker.ratePokerGame;
  request.body["bet"] = reading;
  game.api.cgi_perform(request, [this, reading, opening = opening()](const Reply& reply) {
    // The reply may come after the screen has closed, so this is asked before any member is used.
    if (!opening.alive()) return;
    if (!reply.succeeded()) return refused(reply, "tavern.rate_error2");
    // Changes only on success. After a refusal the label keeps the former bet, and the dialog
    // opens with it next time.
    bet_ = reading;
    set_label(bet_label_, bet_);
    game.sound.play({.file = "kassa.mp3"});
  });
}

void svcPoker::rules() {
  // Unlike rate(), this does not clear its layer first: it expects an empty one, and a second call
  // would add a second page over the first.
  rule_layer_->add_rect({FULL_W * 1.5, FULL_H * 1.5}, {.fill = black.with_alpha(0.3)}, {.x = centerX, .y = centerY})
      ->swallow_touches();
  const double width = _W * (IS_IPAD ? 0.7 : 0.9);
  const double height = width * 1500 / 972;
  rule_layer_->add_image("interface/msg_box_free.png", {.x = centerX, .y = centerY, .width = width, .height = height});
  const double close_width = _W * (IS_IPAD ? 0.09 : 0.12);
  const auto close_control = rule_layer_->add_image("interface/btn_thing_clear.png", {.x = centerX + width * 0.45,
                                                                                      .y = centerY - height * 0.47,
                                                                                      .width = close_width,
                                                                                      .height = close_width,
                                                                                      .name = "poker_rules_close"});
  on_press(game, close_control,
           {.action =
                [this] {
                  scope.tween(
                      rule_layer_,
                      {.time = fade_time, .delay = fade_delay, .alpha = 0, .tag = "anim_panel", .on_complete = [this] {
                         // Hidden but not cleared, so the page is still there for the next
                         // fade_in().
                         rule_layer_->set_visible(false);
                       }});
                },
            .sound = "ui/click2.mp3"});

  const double view_width = width * 0.88;
  // Somewhat smaller than the box in both directions, which leaves its border free of scrolling
  // text.
  const auto view = game.scrollView.create({.gr = rule_layer_,
                                            .width = view_width,
                                            .height = height * 0.88,
                                            .x = centerX,
                                            .y = centerY,
                                            .friction = 0.6,
                                            .bounce = true});
  const auto content = view->content();
  const auto description =
      content->add_text(game.TEXTS("tavern.description_poker"),
                        {.size = width * 0.045, .color = black, .width = width * 0.8, .align = Align::left},
                        {.x = view_width / 2, .y = 0, .anchor = anchor::top});
  const double line_width = _W * (IS_IPAD ? 0.55 : 0.7);
  // The separators stand five of their own heights apart, and each combination hangs just under the top of its line.
  const double line_height = line_width * 36 / 1000;
  // On a phone a separator is 0.0252 of _W high and a band 0.126. The picture, 0.1 high, runs from
  // 0.018 to 0.118 below the separator's top, just short of the next one. Changing any of these
  // factors can make them overlap.
  const double band = 5 * line_height;
  const double picture_width = _W * (IS_IPAD ? 0.118 : 0.15);
  const double picture_height = picture_width * 200 / 300;
  // Starts a little below the description's measured height, so a longer translation pushes the
  // whole table down.
  double y = description->size().height * 1.05;
  const double line_left = view_width / 2 - line_width / 2;
  // One separator more than there are combinations, so that the last row is closed off below as
  // well.
  for (int line = 1; line <= poker::combinations + 1; ++line) {
    content->add_image("interface/polosa_gor1.png",
                       {.x = view_width / 2, .y = y, .width = line_width, .height = line_height});
    if (line <= poker::combinations) {
      const bool smaller = line == 4 || line == 5;
      // Counts from the separator's top edge to the picture's middle. Half a picture reaches up
      // from there, which leaves 0.18 of its height between the two top edges.
      const double row_y = y - line_height / 2 + picture_height * 0.68;
      // The picture covers 0.3 to 1.3 of its own width, counted from the separator's left end.
      const double picture_x = line_left + picture_width * 0.8;
      content->add_image("interface/tavern/poker/rule_" + std::to_string(line) + ".png",
                         {.x = picture_x, .y = row_y, .width = picture_width, .height = picture_height});
      // Each text's box is centred beside its picture, and its lines begin at the box's left edge in either reading
      // direction.
      content->add_text(
          game.TEXTS("tavern.regulations", std::to_string(line)),
          {.size = width * (smaller ? 0.032 : 0.035), .color = black, .width = width * 0.45, .align = Align::left},
          {.x = picture_x + picture_width * 2.1, .y = row_y + (IS_IPAD && smaller ? picture_height * 0.1 : 0)});
    }
    y += band;
  }
  // Known only after the loop. By then `y` is one band past the last separator, so the table can
  // be scrolled clear of the view's lower edge.
  view->set_scroll_size({view_width, y});
}

}  // namespace brisolt
