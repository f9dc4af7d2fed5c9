/*
 * Lets the player choose a product tier and a quantity, shows what the order costs in raw material
 * and time, and sends it to the server. show draws the controls first and then calls check_tab,
 * which fills them in for the chosen tier and proposes a quantity. The step buttons and check_tab
 * all go through refresh, which alone recomputes the quantity, the totals and whether the order
 * button is visible. A successful reply is applied to the game by take_order, even when the window
 * has closed meanwhile.
 */
#include "town/windows/svc_order_materials.h"

#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/widgets/button.h"
#include "panels/svc_res.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/windows/window_parts.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/hold.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size box_size{1000, 990};
constexpr double button_x = 195;

}  // namespace

void svcOrderMaterials::show(const Params& building) {
  bld = building;
  tiers_ = workshop_tiers(bld.name);
  awaits_reply_ = false;
  // Leaves before anything is drawn: draw_totals reads the first tier and tier() indexes the list,
  // so neither may run on an empty one.
  if (tiers_.empty()) return close();

  const Pane window =
      open_dialog({.size = box_size, .shown_width = FULL_W * (IS_IPAD ? 0.65 : 0.95), .veil_leaves = false});
  window.image("interface/msg_box_large.png", {.width = box_size.width, .height = box_size.height});
  window.ink(game.TEXTS("town_obj.capt", bld.name == kinds::foundry ? "order_mat_m" : "order_mat_c") + ":",
             {.y = -408, .size = 48, .color = black, .room = 800, .font = font_title});
  draw_tier_picker(window.part({.x = -232, .y = -170}));
  draw_steps(window.part({.x = 245, .y = -115}));
  draw_totals(window.part({.y = 155}));
  GUI.order = add_button(window, "order", "green", [this] { order(); });
  GUI.cancel = add_button(window, "cancel", "slate", [this] { back(); });

  // The count serves as an index, which relies on the tiers being listed by rising min_level. With
  // minimums 1, 5 and 10, a workshop of level 6 has two open tiers and starts on index 1. With
  // none open, the first tier is shown, locked.
  const auto open_tiers = std::ranges::count_if(tiers_, [&](const auto& one) { return bld.level >= one.min_level; });
  select_tab = std::max(static_cast<int>(open_tiers) - 1, 0);
  check_tab();
}

void svcOrderMaterials::draw_tier_picker(const Pane& pane) {
  pane.rect({236, 236}, {.fill = black.with_alpha(0.14),
                         .stroke = parchment_ink.with_alpha(0.5),
                         .stroke_width = 3,
                         .corner_radius = 24});
  // Picture and texts start as placeholders; check_tab and refresh fill them in once all the
  // handles exist.
  GUI.product = pane.image("", {.width = 200, .height = 200});
  for (const auto& [side, by] : {std::pair{"left", -1}, {"right", 1}}) {
    const std::string arrow = std::string("arrow_") + side;
    on_touch_down(pane.group->add_image("interface/" + arrow + ".png", {.x = by * 170.0, .name = arrow}),
                  [this, by = by] { turn_tier(by); });
  }

  const Pane lock = pane.part({.y = 82});
  // Plate and text share one group, so check_tab hides or shows them together.
  GUI.lock = lock.group;
  lock.image("interface/btn_player_info_dark.png", {.width = 230, .height = 64});
  GUI.lock_level = lock.label("", {.size = 32, .color = rgb(0xe2c818), .room = 196});

  pane.image("interface/box_for_numbers_fg.png", {.y = 185});
  GUI.count = pane.label("0", {.y = 183, .size = 54, .room = 260, .font = font_title});
}

void svcOrderMaterials::draw_steps(const Pane& pane) {
  struct Column {
    Amount step;
    const char* picture;
    double x;
    double turn;  ///< The last picture points down.
  };
  for (const Column& column : {Column{1, "btn_up", -142, 0}, {10, "btn_blue", 0, 0}, {100, "btn_down", 142, 180}}) {
    const std::string step = std::to_string(column.step);
    pane.image("interface/button_5_fg.png", {.x = column.x});
    pane.label(step, {.x = column.x, .y = -2, .size = 42});
    // Each column has an adding button above its number and a taking one below. The negative sign
    // moves the button down, mirrors its picture vertically and makes the step negative.
    for (const int sign : {1, -1}) {
      const auto button = pane.image(std::string("interface/alliance/") + column.picture + ".png",
                                     {.x = column.x,
                                      .y = sign * -118.0,
                                      .width = 124,
                                      .height = 124,
                                      .scale = {1, 1.0 * sign},
                                      .rotation = column.turn,
                                      .name = (sign > 0 ? "add_" : "take_") + step});
      // The result of refresh is handed back to on_hold: false tells it that the quantity has
      // reached its bound.
      on_hold(game, button, [this, by = sign * column.step] { return refresh(by); });
    }
  }
}

void svcOrderMaterials::draw_totals(const Pane& pane) {
  const auto add_line = [&](const char* caption, double y, Color color) {
    pane.ink(game.TEXTS("town_obj.capt", caption),
             {.x = -400, .y = y, .size = 42, .color = parchment_ink, .room = 330, .align = Align::left});
    pane.image("interface/btn_trade.png", {.x = 250, .y = y, .width = 330, .height = 88});
    return pane.label("0", {.x = 250, .y = y - 2, .size = 44, .color = color, .room = 290});
  };
  pane.image("interface/btn_trade.png", {.x = 15, .width = 120, .height = 88});
  // Drawn once and left as it is when the tier changes, which relies on all tiers of a workshop
  // using the same raw material.
  pane.image(resource_icon(tiers_.front().raw), {.x = 15, .fit_height = 74});
  GUI.expense = add_line("expenses", 0, white);
  GUI.time = add_line("time", 104, rgb(0xffd556));
}

Handle<Button> svcOrderMaterials::add_button(const Pane& window, const std::string& name, const std::string& color,
                                             Action action) {
  // Both buttons are made at the same place on the left; refresh then moves the cancel button to
  // the right or to the middle.
  return window.group->add<Button>({.picture = "interface/msg_btn_" + color + ".png",
                                    .pressed_picture = "interface/msg_btn_over.png",
                                    .size = Size{320, 100},
                                    .label = game.TEXTS("order_material.btn", name),
                                    .label_style = {.size = 42, .color = button_ink},
                                    .on_press = [this] { game.sound.click(); },
                                    .on_release = std::move(action)},
                                   {.x = -button_x, .y = 395, .name = name});
}

void svcOrderMaterials::turn_tier(int by) {
  game.sound.click();
  const int count = static_cast<int>(tiers_.size());
  // Adding the count keeps the dividend from going negative: of three tiers, a step back from 0
  // gives (0 - 1 + 3) % 3 = 2.
  select_tab = (select_tab + by + count) % count;
  check_tab();
}

void svcOrderMaterials::check_tab() {
  GUI.product->set_picture(resource_icon(tier().product));
  GUI.product->set_filter(is_tier_open() ? Filter{} : filter::Sepia{});
  GUI.lock->set_visible(!is_tier_open());
  GUI.lock_level->set_text(std::to_string(tier().min_level) + game.TEXTS("town_obj.hint1.2"));

  const UpgradeRow* level = game.REFERENCE.upgrade(bld.name, bld.level);
  // Without a row for this level, speed and capacity are 0, so the quantity stays 0 and no order
  // can be sent. The floor of 0 on capacity also keeps the clamp in refresh valid, as its upper
  // bound may not lie below its lower one.
  speed = level ? product_speed(*level, bld.name, tier().product) : 0;
  capacity = level ? std::max<Amount>(level->capacity, 0) : 0;
  quantity_ = 0;
  // Starting from 0, the step is the largest quantity the stock pays for: 900 held at 30 a unit
  // propose 30, which refresh cuts to 20 if that is the capacity.
  refresh(game.CONFIG.res.of(tier().raw) / tier().raw_per_unit);
}

bool svcOrderMaterials::refresh(Amount step) {
  const Amount wanted = quantity_ + step;
  const std::string count = ci_norm(std::clamp<Amount>(wanted, 0, capacity));
  // The quantity is read back from the text on display, so that the cost, the time and the order
  // itself agree with the number the player sees.
  quantity_ = ci_detransform(count);

  const Amount expense = get_expenses(quantity_);
  const bool affordable = expense <= game.CONFIG.res.of(tier().raw);
  GUI.count->set_text(count);
  GUI.expense->set_text(ci_norm(expense));
  GUI.expense->set_text_color(affordable || expense == 0 ? white : shortage_red);
  GUI.time->set_text(time2str(workshop_order_time(game.CONFIG, quantity_, speed)));

  const bool can_order = expense > 0 && affordable && is_tier_open();
  GUI.order->set_visible(can_order);
  GUI.cancel->set_x(can_order ? button_x : 0);
  // Judged by the unclamped wish: from 950 of 1000, a step of 100 wants 1050, shows 1000 and
  // returns false.
  return step < 0 ? wanted > 0 : wanted < capacity;
}

void svcOrderMaterials::order() {
  if (awaits_reply_) return;
  awaits_reply_ = true;

  const std::string product(tier().product);
  // Address and body are filled in on a copy of the order entry.
  auto request = game.cgi.building.order;
  request.url = bld.id;
  request.body["quantity"] = quantity_;
  request.body["type"] = game.REFERENCE.res_id(product).value_or(0);
  // Product and quantity are captured by value, since the player can still turn tiers or change
  // the count before the reply comes.
  game.api.cgi_perform(request, [this, product, quantity = quantity_, opening = opening()](const Reply& reply) {
    // A reply that outlives its opening must not clear the flag, which may by then guard an order
    // of a later opening. On failure the window stays open and the order can be sent again.
    if (opening.alive()) awaits_reply_ = false;
    if (!reply.succeeded()) return toast_failure(game, reply, "order");
    take_order(reply, product, quantity);
    if (opening.alive()) close();
  });
}

void svcOrderMaterials::take_order(const Reply& reply, const std::string& product, Amount quantity) {
  game.sound.play({.file = "kassa.mp3"});
  // The building and the resources are taken over before the save, so that it includes both.
  const auto workshop = game.libTOWN.take_building(reply);
  game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
  game.DATA.save();
  game.LOG.dispatch({.action = "production", .result = "start_production", .resource = product, .count = quantity});
  if (workshop) game.libTOWN.actual_build(workshop->slot);
}

}  // namespace brisolt
