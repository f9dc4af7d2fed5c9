#include "military/svc_boost_units.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_store.h"
#include "engine/widgets/button.h"
#include "military/rules/recruiting.h"
#include "town/lib_town.h"
#include "town/rules/building_times.h"
#include "town/windows/send_on_closing.h"
#include "town/windows/window_parts.h"
#include "ui/kit/look.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size panel_size{1000, 1560};
constexpr Size list_size{940, 965};
constexpr double row_height = 164;
constexpr double bar_base_width = 580;
constexpr double full_bar_width = bar_base_width * 0.82;
constexpr auto dark_bar = "interface/boost_units/dark_bar.png";

}  // namespace

void svcBoostUnits::show(const Params& building) {
  prm = building;
  delta = 0;
  fake_inventory = game.CONFIG.items.items;
  boost_list.clear();
  GUI = {};

  const Pane window = open_dialog({.size = panel_size, .veil_leaves = false});
  GUI.panel = window.group;
  window.image("interface/boost_units/boost_panel.jpg", {.width = panel_size.width, .height = panel_size.height})
      ->swallow_touches();
  window.image(dark_bar, {.y = -700, .width = list_size.width, .height = 100});
  window.label(game.TEXTS("boost_units.title"),
               {.y = -702, .size = 48, .color = colors::gold, .room = 700, .font = font_title});
  add_close_button(window, {415, -700}, "interface/boost_units/close_button.png");
  draw_header(window);
  // The recruiting may be over already, and then the window closes before it has a list.
  if (!update()) return;
  scope.every(1000, [this] { update(); });
  refresh();
}

void svcBoostUnits::hide() {
  scroll_position = GUI.list ? GUI.list->content_position().y : scroll_position;
  if (!boost_list.empty()) boost_server();
  fake_inventory.clear();
}

void svcBoostUnits::draw_header(const Pane& window) {
  const CatalogueUnit* unit = client_base().get(prm.resource);
  window.image("interface/boost_units/dark_bar.png", {.x = -295, .y = -470, .width = 300, .height = 300});
  if (unit) window.image("units/" + unit->image + ".png", {.x = -295, .y = -470, .fit_width = 280, .fit_height = 280});

  constexpr double column = 170;
  window.label(unit ? game.TEXTS(unit->title_key) : "---",
               {.x = column, .y = -590, .size = 48, .room = 560, .font = font_title});
  window.label(game.TEXTS("boost_units.count") + std::to_string(prm.order),
               {.x = column, .y = -525, .size = 38, .color = colors::gold, .room = 560});
  window.label(game.TEXTS("boost_units.time_left"), {.x = column, .y = -440, .size = 34, .room = 560});

  const Pane progress = window.part({.x = column, .y = -370});
  progress.image("interface/boost_units/progress_base.png", {.width = bar_base_width, .height = 76});
  GUI.bar = progress.group->add_image("interface/parade/replace_units_progress_line2.png",
                                      {.x = -full_bar_width / 2, .height = 44, .anchor = anchor::left});
  GUI.time = progress.label("00:00:00", {.y = -2});

  window.image(dark_bar, {.y = -258, .width = list_size.width, .height = 56});
  window.label("--------", {.y = -262, .color = colors::gold});
}

void svcBoostUnits::refresh() {
  GUI.list->remove();
  GUI.list = game.scrollView.create({.gr = GUI.panel,
                                     .width = list_size.width,
                                     .height = list_size.height,
                                     .x = 0,
                                     .y = 260,
                                     .friction = 0.6,
                                     .bounce = false});
  RowList rows(GUI.list, 10);
  for (const SpeedUp& speed_up : unit_speed_ups) draw_row(Pane(game, rows.add_row(row_height)), speed_up);
  GUI.list->scroll_to({0, scroll_position});
}

void svcBoostUnits::draw_row(const Pane& row, const SpeedUp& speed_up) {
  const std::string item = db_items().of(speed_up.item);
  const Amount left = fake_inventory.of(speed_up.item);
  const bool has_one = left > 0;

  row.image(dark_bar, {.width = list_size.width, .height = row_height, .name = "bg_" + item});
  row.image("items/" + item + ".png", {.x = -385, .fit_height = 132, .name = "icon_" + item});
  row.paragraph(game.TEXTS.find("inventory", item + "_desc").value_or("no_data"),
                {.x = -50, .y = -26, .size = 32, .room = 500, .align = Align::left}, 88);
  const auto you = row.label(game.TEXTS("boost_units.you"),
                             {.x = -300, .y = 46, .size = 32, .color = colors::gold, .align = Align::left});
  row.label(std::to_string(std::max<Amount>(left, 0)),
            {.x = -288 + you->width(), .y = 46, .color = has_one ? white : shortage_red, .align = Align::left});

  const auto act = [this, item, has_one] {
    if (!order_click.free()) return;
    if (!has_one) return open_store();
    start_boost(item);
  };
  row.group->add<Button>({.picture = "interface/tasks/tasks_button.png",
                          .pressed_picture = "interface/tasks/tasks_button_hit.png",
                          .size = Size{244, 92},
                          .label = game.TEXTS("boost_units", has_one ? "use" : "buy"),
                          .label_style = {.size = 36, .color = has_one ? white : colors::yellow},
                          .on_press = [this] { game.sound.click(); },
                          .on_release = act},
                         row.mirrored({.x = 335, .name = "btn_" + item}));
}

void svcBoostUnits::start_boost(const std::string& item_key) {
  const auto item = item_id_of(item_key);
  const auto* speed_up = item ? std::ranges::find(unit_speed_ups, *item, &SpeedUp::item) : unit_speed_ups.end();
  if (speed_up == unit_speed_ups.end()) return;

  ++boost_list[*item];
  if (--fake_inventory[*item] < 1) fake_inventory.erase(*item);
  delta += speed_up->time;
  scroll_position = GUI.list ? GUI.list->content_position().y : scroll_position;
  refresh();
  update();
}

void svcBoostUnits::open_store() {
  close();
  game.SCENES.get<svcStore>().active_tab = svcStore::Tab::items;
  game.SCENES.show<svcStore>();
}

bool svcBoostUnits::update() {
  const Building* building = game.CONFIG.buildings.at_slot(prm.slot);
  if (!building || !is_filling_order(*building)) {
    close();
    return false;
  }
  Progress progress = get_time_production(game.CONFIG, game.REFERENCE, *building, game.now());
  progress.elapsed += delta;
  if (progress.total <= progress.elapsed) {
    close();
    return false;
  }
  GUI.bar->set_width(full_bar_width * progress.share_done());
  GUI.time->set_text(time2str(progress.left()));
  return true;
}

void svcBoostUnits::boost_server() {
  auto request = game.cgi.building.boostunits;
  request.url = prm.id;
  request.body["type"] = prm.type;
  request.body["boost_list"] = as_pairs(std::exchange(boost_list, {}));
  send_on_closing(game, request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_boost_units");
    game.LOG.dispatch({.action = "boost_units", .result = "start_boost", .target = "all", .unit = "all"});
    game.CONFIG.items.update(reply.json["items"]);
    game.libTOWN.take_building(reply);
    scroll_position = 0;
  });
}

}  // namespace brisolt
