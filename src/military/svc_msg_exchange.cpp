/*
 * Lets the player settle how many units cross between two sides, then sends that as one move. The
 * unit, the army's capacity and its present load are copied from svcExchangeUnits when the window
 * opens, so a drag must have filled its params first. From then on counts holds both numbers, and
 * every change passes through refresh(), which rewrites the labels and decides whether the accept
 * button is offered. Accepting closes the window at once, and the later answer makes the transfer
 * window load its armies again.
 */
#include "military/svc_msg_exchange.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/widgets/button.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/hold.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size box_size{1000, 820};
constexpr double column_x = 320;
constexpr double button_x = 190;

std::string side_picture(const std::string& side) {
  return side == "parade" ? "interface/army/goto_castle.png" : "interface/army/army_active.png";
}

}  // namespace

void svcMsgExchange::show() {
  auto& exchange = game.SCENES.get<svcExchangeUnits>();
  params = exchange.params;
  // Built anew at each opening, so steps made in an earlier one are forgotten.
  counts.emplace(params.from.count, params.to.count);
  capacity = exchange.capacity();
  load = exchange.army_load();

  // Any touch on the dim area leaves at once, whatever its phase.
  add_backdrop(0.5, false)->on_touch([this](const Touch&) {
    if (order_click.free()) back();
    return true;
  });
  const Pane window = Pane::window(game, GR, box_size);
  GUI.bg = window.image("interface/msg_box_large.png", {.width = box_size.width, .height = box_size.height});
  GUI.bg->swallow_touches();
  window.image(params.icon, {.y = -box_size.height / 2 - 40, .width = 200, .height = 200});
  window.ink(params.name, {.y = -318, .size = 46, .color = black, .room = 760, .font = font_title});

  for (const auto& [side, x, text] :
       {std::tuple{params.from.type, -column_x, &parts.left}, {params.to.type, column_x, &parts.right}}) {
    window.ink(game.TEXTS("obj_exchange_units", side), {.x = x, .y = -245, .size = 38, .color = black, .room = 300});
    window.image(side_picture(side), {.x = x, .y = -120, .width = 170, .height = 170});
    window.image("interface/box_for_numbers_fg.png", {.x = x, .y = 30});
    *text = window.label("0", {.x = x, .y = 28, .size = 50, .room = 230, .font = font_title});
  }

  int row = 0;
  for (const Amount step : {10, 100, 1000}) {
    // The three steps stand at y -200, -85 and 30.
    const double y = -200.0 + 115 * row++;
    window.ink(std::to_string(step), {.y = y, .size = 40, .color = black});
    // The sign gives both the side and the step: "left" with 1 stands at x -105 and adds to the
    // left count, "right" with -1 stands at x 105 and adds to the right one.
    for (const auto& [arrow, sign] : {std::pair{"left", 1}, {"right", -1}}) {
      const auto button = window.image(
          std::string("interface/arrow_") + arrow + ".png",
          {.x = -sign * 105.0, .y = y, .width = 64, .height = 104, .name = fmt::format("{}_{}", arrow, step)});
      // The first repeat comes 850 ms after the press, the next ones every 50 ms.
      on_hold(
          game, button,
          [this, by = sign * step] {
            refresh(by);
            return true;
          },
          50, [this] { return order_click.free(); }, 850);
    }
  }

  const auto add_button = [&](const char* name, ButtonMeaning meaning, double x, Action action) {
    return window.group->add<Button>({.picture = box_button_face(meaning),
                                      .pressed_picture = "interface/msg_btn_over.png",
                                      .size = Size{320, 100},
                                      .label = game.TEXTS("obj_exchange_units", name),
                                      .label_style = {.size = 42, .color = button_ink},
                                      .on_press = [this] { game.sound.click(); },
                                      .on_release =
                                          [this, action = std::move(action)] {
                                            if (order_click.free()) action();
                                          }},
                                     window.mirrored({.x = x, .y = 290, .name = name}));
  };
  GUI.accept = add_button("accept", ButtonMeaning::confirm, -button_x, [this] { accept(); });
  parts.cancel = add_button("cancel", ButtonMeaning::cancel, button_x, [this] { close(); });

  refresh(0);
  // The proposed amount is negated because a negative step adds to the right count, where the drag
  // was heading. The labels and the button already exist by now, as refresh() needs them.
  refresh(-proposed_move(*counts, from_parade(), capacity, load));
}

void svcMsgExchange::refresh(Amount step) {
  if (!counts) return;
  counts->refresh(step);
  parts.left->set_text(std::to_string(counts->left()));
  parts.right->set_text(std::to_string(counts->right()));
  // The order matters: the first check offers accept when something has moved, and the second may
  // take it back when the army would be too full. The other way round, the first would show the
  // button again.
  check_btn();
  check_capacity();
}

void svcMsgExchange::check_btn(std::optional<bool> value) {
  const bool shown = value.value_or(counts->moved());
  GUI.accept->set_visible(shown);
  GUI.accept->set_enabled(shown);
  // Cancel stands at 190 beside a shown accept button and moves to the middle when that is hidden.
  // In a mirrored layout accept has a positive x, so cancel goes to -190 instead.
  parts.cancel->set_x((shown ? button_x : 0) * (GUI.accept->x() < 0 ? 1 : -1));
  // Only an explicit false, which comes from the capacity check, brings the toast; having nothing
  // to move hides the button silently.
  if (value && !shown) toast(game, game.TEXTS("obj_exchange_units.capacity"));
}

void svcMsgExchange::check_capacity() {
  // An army filled exactly to its capacity is still allowed.
  if (army_after(*counts, from_parade(), load) > capacity) check_btn(false);
}

void svcMsgExchange::accept() {
  if (!counts) return;
  const Move move = move_of(*counts, from_parade());
  const Army* army = game.CONFIG.arms.at_position(params.army);
  const UnitId unit = params.id;
  const bool from_parade_side = from_parade();
  if (from_parade_side) {
    game.LOG.dispatch({.action = "move_units",
                       .unit = std::to_string(unit),
                       .count = move.quantity,
                       .to = move.to_army ? "army" : "parade"});
  }

  // The direction comes from the counts and not from the side where the drag began, since the
  // arrows move units both ways.
  auto request = move.to_army ? game.cgi.units.moveToArmy : game.cgi.units.moveToParade;
  request.url = army ? army->id : 0;
  request.body["quantity"] = move.quantity;
  request.body["unit"] = unit;
  // The window is already closed when the answer comes, and may have been opened for another unit,
  // so the unit and its side are captured by value instead of being read from params.
  game.api.cgi_perform(request, [this, unit, from_parade_side](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "change_unit");
    reply.read("units", game.CONFIG.units);
    game.LOG.dispatch({.action = "move_units",
                       .result = from_parade_side ? "move_to_army" : "move_to_parade",
                       .target = std::to_string(unit),
                       .unit = "all"});
    auto& exchange = game.SCENES.get<svcExchangeUnits>();
    // The answer brings only the units, so the armies are fetched again before both sides are
    // redrawn; the callback does not run if that fetch fails.
    exchange.init([&exchange] {
      exchange.update_unit();
      exchange.check_tab(exchange.select_tab, true);
    });
    game.sound.play({.file = "Soldier.mp3"});
  });
  close();
}

}  // namespace brisolt
