/*
 * Runs the window that shortens a recruiting order with speed-up items. Each use is booked only in
 * the window's own counts: one item fewer in fake_inventory, one more in boost_list and its time
 * added to delta. A timer calls update() each second to redraw the progress and to close the
 * window once the order is done. On closing, hide() sends the booked items in one request, and the
 * shared configuration changes only when a successful reply brings the new figures.
 */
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
#include "military/boost_panel.h"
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

using boost_panel::list_size;
using boost_panel::panel_size;
constexpr auto dark_bar = "interface/boost_units/dark_bar.png";

}  // namespace

void svcBoostUnits::show(const Params& building) {
  prm = building;
  delta = 0;
  // A working copy, so that items used here can be counted down without touching the player's real
  // stock before the server has agreed.
  fake_inventory = game.CONFIG.items.items;
  boost_list.clear();
  // Drops the handles of an earlier opening; hide() and start_boost() take a missing list to mean
  // that there is no scroll position to read.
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
  // Opening and closing the window without using an item sends nothing.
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

  GUI.progress = boost_panel::add_progress(window, column);
}

// Draws the whole list anew, which loses its scroll position; the last line restores it from
// scroll_position, so a caller that wants the place kept stores it first.
void svcBoostUnits::refresh() {
  GUI.list->remove();
  GUI.list = boost_panel::add_list(game, GUI.panel);
  RowList rows(GUI.list, boost_panel::row_gap);
  for (const SpeedUp& speed_up : unit_speed_ups) {
    const std::string item = db_items().of(speed_up.item);
    boost_panel::draw_row(game, Pane(game, rows.add_row(boost_panel::row_height)),
                          {.item = item,
                           .left = fake_inventory.of(speed_up.item),
                           .texts = "boost_units",
                           .button = "btn_" + item,
                           .background = "bg_" + item,
                           .icon = "icon_" + item,
                           .use =
                               [this, item] {
                                 if (order_click.free()) start_boost(item);
                               },
                           .buy =
                               [this] {
                                 if (order_click.free()) open_store();
                               }});
  }
  GUI.list->scroll_to({0, scroll_position});
}

void svcBoostUnits::start_boost(const std::string& item_key) {
  const auto item = item_id_of(item_key);
  const auto* speed_up = item ? std::ranges::find(unit_speed_ups, *item, &SpeedUp::item) : unit_speed_ups.end();
  // The end iterator stands both for an unknown key and for an item that is no unit speed-up, and
  // nothing has been counted yet at this point.
  if (speed_up == unit_speed_ups.end()) return;

  ++boost_list[*item];
  // A count that falls to 0 or below is erased, so no negative number stays behind to be shown.
  if (--fake_inventory[*item] < 1) fake_inventory.erase(*item);
  delta += speed_up->time;
  scroll_position = GUI.list ? GUI.list->content_position().y : scroll_position;
  refresh();
  // Comes last because it may close the window, and the closing sends boost_list, which must hold
  // this item by then.
  update();
}

void svcBoostUnits::open_store() {
  // Closing first sends the items used so far before the store comes up.
  close();
  show_store(game, svcStore::Tab::items);
}

bool svcBoostUnits::update() {
  const Building* building = game.CONFIG.buildings.at_slot(prm.slot);
  if (!building || !is_filling_order(*building)) {
    close();
    return false;
  }
  // Progress is worked out afresh on each call, so the whole of delta is added each time. With a
  // total of 600, 200 elapsed and 300 from items, 100 is left; another item of 300 makes 800 and
  // the window closes.
  Progress progress = get_time_production(game.CONFIG, game.REFERENCE, *building, game.now());
  progress.elapsed += delta;
  if (progress.total <= progress.elapsed) {
    close();
    return false;
  }
  GUI.progress.show(progress.share_done(), progress.left());
  return true;
}

void svcBoostUnits::boost_server() {
  auto request = game.cgi.building.boostunits;
  request.url = prm.id;
  request.body["type"] = prm.type;
  // The exchange empties boost_list as it is read, so a later closing cannot send the same items
  // twice.
  request.body["boost_list"] = as_pairs(std::exchange(boost_list, {}));
  send_on_closing(game, request, [this](const Reply& reply) {
    // After a failure the configuration still holds the true stock, since only the window's copy
    // was counted down.
    if (!reply.succeeded()) return toast_failure(game, reply, "error_boost_units");
    game.LOG.dispatch({.action = "boost_units", .result = "start_boost", .target = "all", .unit = "all"});
    game.CONFIG.items.update(reply.json["items"]);
    game.libTOWN.take_building(reply);
    scroll_position = 0;
  });
}

}  // namespace brisolt
