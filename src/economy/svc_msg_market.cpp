/*
 * Lets the player set an amount of one resource and sends the sale or purchase. show() copies the
 * lot and builds the pane, and from then on refresh() is the one place that changes the amount by
 * a step, works out gold, tax or delivery time, and decides whether confirming is possible.
 * Holding a step button repeats refresh() through two chained timers. confirm() closes the dialog
 * before the reply comes, so the reply goes to the market window, and only if that is still in the
 * same opening.
 */
#include "economy/svc_msg_market.h"

#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/lib_skills.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rules/market_rules.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "panels/svc_res.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// A press counts once at once; after 800 ms of holding, steps follow every 50 ms, about twenty a
// second.
constexpr Millis hold_wait = 800;
constexpr Millis hold_repeat = 50;

std::string picture_of(std::string_view res) {
  return (is_gem_key(res) ? "items/" : "raw/") + std::string(res) + ".png";
}

// Only the exact steps 1000 and 10,000 are shortened; a step of 100 shows as "100".
std::string step_label(Amount step) {
  if (step == 1000) return "1k";
  if (step == 10'000) return "10k";
  return std::to_string(step);
}

}  // namespace

void svcMsgMarket::show(const Params& params) {
  lot_ = params;
  type = params.type;
  amount = 0;
  GUI = {};
  // The bonus is taken as a percentage off the time factor. It is read once here, and each
  // refresh() uses the result for the delivery time.
  factor_ = params.time * (1 - game.skills.getBonus("trade_boost1") / 100);
  const bool buying = type == svcMarket::Tab::buy;
  // The two columns swap by direction: a purchase gets the resource for gold, a sale gets gold for
  // the resource.
  const std::string get = buying ? lot_.res : "gold";
  const std::string pay = buying ? "gold" : lot_.res;

  // The veil only keeps touches from the market: a finger that slides off a held step and lifts there leaves the amount
  // as it is. The buttons and the back key close the dialog.
  const Pane box = open_dialog({.size = {918, 960}, .veil_leaves = false});
  const auto frame = box.image("interface/msg_box_large.png", {.width = 918, .height = 960});
  frame->on_touch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::moved || touch.phase == TouchPhase::cancelled) timer_cancel();
    return true;
  });
  box.ink(game.TEXTS("market", buying ? "buying_goods" : "selling_goods") + ": " + game.TEXTS("res", lot_.res),
          {.y = -400, .size = 44, .color = rgb(0x3a2414), .room = 800, .font = font_title});
  // Draws one column and returns its picture and its figure. Of the pictures only the paying one
  // is kept, since refresh() tints it when gold runs short.
  const auto column = [&](const char* heading, const std::string& res, double x, Color color) {
    box.ink(game.TEXTS("market", heading), {.x = x, .y = -310, .size = 34, .color = rgb(0x3a2414), .room = 380});
    const auto picture = box.image(picture_of(res), {.x = x, .y = -215, .fit_width = 110, .fit_height = 110});
    const auto plate = box.rect({300, 64}, {.fill = black.with_alpha(0.7), .corner_radius = 14}, {.x = x, .y = -120});
    (void)plate;
    return std::pair{picture, box.ink("0", {.x = x, .y = -120, .size = 40, .color = color, .font = font_dig})};
  };
  GUI.get = column("you_get", get, -220, rgb(0x9bff9d)).second;
  const auto [pay_picture, pay_text] = column("you_pay", pay, 220, rgb(0xffa49b));
  GUI.pay_picture = pay_picture;
  GUI.pay = pay_text;
  GUI.third = box.ink("", {.y = -40, .size = 34, .color = rgb(0x3a2414), .room = 800});

  const auto steps = market_steps(lot_.res);
  for (int n = 0; n < 3; ++n) {
    const double x = (n - 1) * 260.0;
    const Amount step = steps[n];
    const auto plus = box.image("interface/market/plus.png",
                                {.x = x, .y = 60, .fit_width = 110, .name = "plus_" + std::to_string(n + 1)});
    box.ink(step_label(step), {.x = x, .y = 150, .size = 40, .color = rgb(0x3a2414), .font = font_dig});
    const auto minus = box.image("interface/market/minus.png",
                                 {.x = x, .y = 240, .fit_width = 110, .name = "minus_" + std::to_string(n + 1)});
    // Plus and minus share one handler and differ only in the sign of the captured step.
    for (const auto& [button, signed_step] : {std::pair{plus, step}, std::pair{minus, -step}}) {
      button->on_touch([this, button = button, signed_step = signed_step](const Touch& touch) {
        if (!order_click.free()) return true;
        if (touch.phase == TouchPhase::began) {
          button->take_focus(touch.finger);
          game.sound.click();
          press_step(signed_step);
        } else if (touch.is_over()) {
          button->release_focus(touch.finger);
          timer_cancel();
        }
        return true;
      });
    }
  }

  // Returns the group and the face apart: refresh() shows, hides and moves whole groups with their
  // labels, while the press belongs to the face.
  const auto button = [&](const std::string& label, double x, const char* picture, const std::string& name) {
    const auto group = box.part({.x = x, .y = 380, .name = name + "_group"});
    const auto face = group.image(picture, {.width = 340, .height = 100, .name = name});
    group.label(label, {.size = 40, .room = 300, .font = font_title});
    return std::pair{group.group, face};
  };
  // The sale or the purchase is confirmed on the family's green, beside the quiet cancel.
  const auto [confirm_group, confirm_face] =
      button(game.TEXTS("market", buying ? "buy" : "sell"), -190, "interface/btn_player_info.png", "market_confirm");
  GUI.confirm_group = confirm_group;
  GUI.confirm = confirm_face;
  GUI.cancel = button(game.TEXTS("market.cancel"), 190, "interface/btn_player_info2.png", "market_cancel").first;
  on_press(game, GUI.confirm, {.action = [this] {
             if (order_click.free()) this->confirm();
           }});
  on_press(game, GUI.cancel->find("market_cancel"), {.action = [this] {
             if (!order_click.free()) return;
             if (game.SCENES.is_showed(Scene::MARKET)) game.SCENES.get<svcMarket>().bf.reset();
             close();
           }});
  // Fills in the figures for amount 0, which also hides the confirm button and centres cancel.
  refresh(0);
}

// Both have to go: the first timer starts the second, so cancelling one alone could leave a repeat
// running or about to begin.
void svcMsgMarket::timer_cancel() {
  tmr_start_counter.cancel();
  tmr_counter.cancel();
}

void svcMsgMarket::press_step(Amount step) {
  timer_cancel();
  // A single press that would lead below zero is ignored: at 50, a step of -100 leaves 50. The
  // hold timer starts all the same.
  if (!(step < 0 && amount + step < 0)) refresh(step);
  tmr_start_counter =
      scope.after(hold_wait, [this, step] { tmr_counter = scope.every(hold_repeat, [this, step] { refresh(step); }); });
}

void svcMsgMarket::refresh(Amount step) {
  if (!showed()) return;
  const bool buying = type == svcMarket::Tab::buy;
  const Amount gold_held = game.CONFIG.res.of("gold");
  const Amount stock = game.CONFIG.res.of(lot_.res);
  // A sale is limited by the stock held. A purchase has no limit here; gold that does not suffice
  // blocks the confirm button below instead.
  amount = stepped_amount(amount, step, buying ? std::nullopt : std::optional(stock));
  // A repeated minus ends at 0 and stops its own timer there.
  if (step < 0 && amount < 1) {
    amount = 0;
    timer_cancel();
  }
  // The server settles the trade by the same figures: a sale pays their gold less their tax.
  const TradeFigures figures = trade_figures(lot_.price, amount, buying ? 0 : lot_.taxe);
  const auto gold_text = ci_norm(figures.gold);
  const auto amount_text = ci_norm(amount);
  GUI.get->set_text(buying ? amount_text : gold_text);
  GUI.pay->set_text(buying ? gold_text : amount_text);

  bool confirmable = false;
  if (buying) {
    // With 300 gold held, a cost of 300 can be confirmed; at 301 the button goes and the gold
    // picture is tinted.
    confirmable = figures.gold > 0 && figures.gold <= gold_held;
    set_hue(GUI.pay_picture, figures.gold > gold_held ? 30 : 0);
    GUI.third->set_text(game.TEXTS("market.time") + ": " +
                        transferTimeShort(game.TEXTS, delivery_time(amount, lot_.res, factor_)));
  } else {
    // A sale so small that it brings no gold cannot be confirmed, even with an amount above 0.
    confirmable = amount > 0 && figures.gold > 0;
    GUI.third->set_text(game.TEXTS("market.taxes") + ": " + ci_norm(figures.tax));
  }
  GUI.confirm_group->set_visible(confirmable);
  const Point cancel = GUI.cancel->position();
  // Cancel moves to the middle while it stands alone and back to its place, the 190 also used in
  // show(), once confirm appears.
  GUI.cancel->set_position(confirmable ? Mirror(game).offset(190) : 0, cancel.y);
}

// The log entry and the request are made before close(), because hide() sets amount to 0.
void svcMsgMarket::confirm() {
  const bool buying = type == svcMarket::Tab::buy;
  game.LOG.dispatch({.action = "market",
                     .result = buying ? "buy" : "sell",
                     .resource = lot_.res,
                     .count = amount,
                     .gold = trade_figures(lot_.price, amount).gold});
  // A copy of the stored request, so the quantity and id set here do not stay in game.cgi.
  auto request = buying ? game.cgi.users.buy_market : game.cgi.users.sell_market;
  request.body["quantity"] = amount;
  request.url = rss_id(lot_.res).value_or(0);
  const bool market_open = game.SCENES.is_showed(Scene::MARKET);
  auto& market = game.SCENES.get<svcMarket>();
  // Taken at sending time. The reply changes the market's purchase and view only while this same
  // opening lasts, whereas the resources are updated in either case.
  const Lifetime market_opening = market.opening();
  if (market_open) market.bf.reset();
  close();
  game.api.cgi_perform(request, [this, buying, market_opening](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "market3");
    auto& market = game.SCENES.get<svcMarket>();
    Resources res;
    const bool has_resources = reply.read("resources", res);
    // Needs the old amounts to compare with, so it comes before update(). A purchase shows no
    // change here.
    if (!buying && has_resources && market_opening.alive()) market.show_res(res, game.CONFIG.res);
    if (has_resources) game.SCENES.get<svcRes>().update(res);
    // A purchase counts for the market only in the opening that sent it.
    if (buying && market_opening.alive()) market.purchase = reply.get<Purchase>("purchase");
    // Redraws on the tab now chosen: the caravan if a purchase was just set and the buy tab is
    // open, otherwise the list with its new stocks.
    if (market_opening.alive()) market.check_tab(market.select_tab);
  });
}

void svcMsgMarket::hide() {
  timer_cancel();
  amount = 0;
}

}  // namespace brisolt
