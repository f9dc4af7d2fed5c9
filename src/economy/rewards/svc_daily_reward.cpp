/*
 * Shows a week of sign-in gifts and lets the player claim today's. The status reply decides how
 * each day is drawn: obtained, claimable or locked. A claimable day also forbids closing the
 * window until the server has answered a claim. A claim that succeeds updates resources and items
 * and saves them even if the window has closed meanwhile; the drawing is touched only while the
 * same opening is still alive.
 */
#include "economy/rewards/svc_daily_reward.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/gift_cards.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "panels/svc_res.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// In the units of the window, which is 640 by 840 and drawn at 0.9 of the screen's width.
constexpr Size window_size{640, 840};
// Distances between the centres of neighbouring days, along a row and from row to row.
constexpr double across = 190;
constexpr double down = 230;
constexpr double first_row = 190;
constexpr Color obtained_grey = rgb(0x9a9a9a);
/// Of what is written on the parchment of a day.
constexpr Color ink = rgb(0x3a2414);
/// What a day without a gift of its own shows.
constexpr ItemId fallback_item = 12;

/// The picture and the amount of a day's gift: its first entry, an item when the key is an id.
std::pair<std::string, Amount> gift_of(const Game& game, const Json& gift) {
  const auto entries = gift.members();
  // A day with no entries still gets a picture, with an amount of 1.
  if (entries.empty()) return {item_picture(game, fallback_item), 1};
  const auto& [key, value] = entries.front();
  // A value that is not a number counts as 0.
  const Amount amount = static_cast<Amount>(value.number().value_or(0));
  const auto id = parse_number(key);
  // The key must consist of digits alone to be an item id: "15" is an item, while a key with a
  // letter, sign or point names a resource.
  if (id && key.find_first_not_of("0123456789") == std::string::npos)
    return {item_picture(game, static_cast<ItemId>(*id)), amount};
  return {resource_picture(key), amount};
}

}  // namespace

void svcDailyReward::show(const Params& params) {
  const Reply& status = params.response;
  const int today = status.value<int>("nmb_gift");
  const bool taken = status.value<bool>("taken");
  // Both flags are reset before the days are drawn, because draw_day clears may_close_ again when
  // today's gift is waiting.
  may_close_ = true;
  blocked_ = false;

  const auto veil = add_backdrop(0.5, false);
  on_touch_down(veil, [this] { back(); });
  window_ = Pane::window(game, GR, window_size, _W * 0.9);
  window_.image("daily_gifts/main_bkg.png", {.width = window_size.width, .height = window_size.height})
      ->swallow_touches();
  window_.image("daily_gifts/title_bkg.png", {.y = -window_size.height / 2, .width = 470, .height = 96});
  window_.label(game.TEXTS("dailyReward.caption"),
                {.y = -window_size.height / 2, .size = 38, .color = colors::gold, .room = 420, .font = font_title});
  const auto close_icon = window_.image(
      "interface/army/close.png",
      {.x = window_size.width / 2 - 36, .y = -window_size.height / 2 + 36, .scale = {0.5, 0.5}, .name = "close"});
  on_touch_down(close_icon, [this] { back(); });

  // The gifts are keyed by the day's number as text, from "0" to "6", while the captions count
  // from 1.
  for (int day = 0; day < days; ++day) draw_day(day, today, taken, status.json["gifts"][std::to_string(day)]);
}

// The click sounds even when the window refuses to close.
void svcDailyReward::leave() {
  game.sound.play({.file = "ui/click.mp3", .channel = Channel::sound});
  if (may_close_) close();
}

void svcDailyReward::draw_day(int index, int today, bool taken, const Json& gift) {
  const int row = index / 3;
  // Three days to a row, with the seventh centred alone. Index 5 gives row 1 and x 190; index 6
  // gives row 2, where the column rule would put it at -190, so it is set to 0.
  const double x = index == days - 1 ? 0 : (index % 3 - 1) * across;
  const double y = -window_size.height / 2 + first_row + row * down;
  Day& day = days_[static_cast<std::size_t>(index)];
  const Pane panel = window_.part({.x = x, .y = y});
  day.panel = panel.group;
  day.bg = panel.image("daily_gifts/gift_bkg.png", {.width = 176, .height = 216});
  panel.label(game.TEXTS("dailyReward.day") + " " + std::to_string(index + 1),
              {.y = -82, .size = 26, .color = colors::gold, .room = 160, .font = font_title});
  const auto [picture, amount] = gift_of(game, gift);
  day.icon = panel.image(picture, {.y = -26, .fit_width = 86, .fit_height = 86});
  day.amount = panel.ink(times(ci_norm(amount)),
                         {.x = 70, .y = 30, .size = 28, .color = ink, .align = Align::right, .font = font_dig});

  // With today at 2 and not yet taken, days 0 and 1 are shown obtained, day 2 goes on to the claim
  // button and days 3 to 6 get the lock.
  if (index < today || (index == today && taken)) return show_obtained(day);
  if (index > today) {
    panel.image("daily_gifts/lock.png", {.y = 76, .fit_width = 52});
    return;
  }
  // Reached only for today's untaken gift, so at most one day has a claim group.
  may_close_ = false;
  day.claim = panel.part({.y = 76}).group;
  const auto glow = day.claim->add_image("daily_gifts/anim_fg.png", {.width = 200, .height = 200, .alpha = 0});
  glow->tween({.time = 2200, .rotation = 360, .relative = true, .passes = endless});
  // A lambda cannot name itself, so it is handed itself as an argument. The callbacks keep copies
  // of it and of the glow's handle, which lets the cycle go on after draw_day has returned. One
  // round takes 1000 + 1600 + 3000 + 2000 = 7600 milliseconds, delays included.
  const auto pulse = [glow](const auto& self) -> void {
    glow->tween({.time = 1600,
                 .delay = 1000,
                 .scale = Scale{1.8, 1.8},
                 .alpha = 1,
                 .easing = Easing::out_quad,
                 .on_complete = [glow, self] {
                   glow->tween({.time = 2000,
                                .delay = 3000,
                                .scale = Scale{0.6, 0.6},
                                .alpha = 0,
                                .easing = Easing::in_quad,
                                .on_complete = [self] { self(self); }});
                 }});
  };
  // Starts at the small end of the pulse, so the first round looks like the later ones.
  glow->set_scale({0.6, 0.6});
  pulse(pulse);
  day.claim->add<Button>(
      {.picture = "daily_gifts/green_btn.png",
       .pressed_picture = "daily_gifts/green_btn_down.png",
       .size = Size{160, 58},
       .label = game.TEXTS("dailyReward.obtain"),
       .label_style = {.font = font_title, .size = 26, .color = button_ink},
       .on_press = [this] { game.sound.play({.file = "ui/take_gift.mp3", .channel = Channel::sound}); },
       .on_release = [this, index] { take_gift(index); }},
      {.name = "obtain"});
}

// Changes a day that is already drawn, so its panel, picture and amount must be set first. It
// serves both days obtained earlier and the one just claimed.
void svcDailyReward::show_obtained(Day& day) {
  day.bg->set_picture("daily_gifts/gift_bkg_grey.png");
  day.icon->set_alpha(0.8);
  day.icon->set_color(rgb(0x787878));
  day.amount->set_color(obtained_grey);
  Pane(game, day.panel)
      .ink(game.TEXTS("dailyReward.obtained"), {.y = 78, .size = 24, .color = obtained_grey, .room = 160});
}

void svcDailyReward::take_gift(int index) {
  // blocked_ covers the time from the request to its answer. A failed connection lifts it for
  // another try; after a success or a refusal it stays set until the window is shown again.
  if (blocked_ || !order_click) return;
  blocked_ = true;
  game.api.cgi_perform(game.cgi.gift.get_weekgift_get, [this, index, opening = opening()](const Reply& reply) {
    // Whatever the answer, the player may leave from here on; a failed claim must not hold them in
    // the window.
    if (opening.alive()) may_close_ = true;
    if (!reply.ok()) {
      if (opening.alive()) blocked_ = false;
      return toast_error(game, "connect");
    }
    if (!reply.succeeded()) return toast_error(game, "daily_reward");
    if (const auto resources = reply.get<Resources>("rss")) game.SCENES.get<svcRes>().update(*resources);
    // Resources, items and the save come before the check of the opening, since the server has
    // already granted the gift.
    game.CONFIG.items.update(reply.json["items"]);
    game.DATA.save();
    if (!opening.alive()) return;
    Day& day = days_[static_cast<std::size_t>(index)];
    day.claim->remove();
    // Copies of the gift rise from the panel above every screen, and finish even if the window closes.
    const auto rising = game.SCENES.layer(Layer::amounts)
                            ->add_group({.x = window_.group->x() + day.panel->x() * window_.group->scale().x,
                                         .y = window_.group->y() + day.panel->y() * window_.group->scale().y,
                                         .scale = window_.group->scale(),
                                         .name = "daily_gift"});
    rising->add_image(day.icon->picture(), {.y = day.icon->y(), .fit_width = 92, .fit_height = 92});
    rising->add_text(day.amount->text(), {.font = font_dig, .size = 28, .color = colors::gold},
                     {.x = day.amount->x(), .y = day.amount->y(), .anchor = anchor::right});
    rising->tween(
        {.time = 1200, .y = rising->y() - 180 * window_.group->scale().y, .alpha = 0, .on_complete = [rising] {
           rising->remove();
         }});
    show_obtained(day);
  });
}

}  // namespace brisolt
