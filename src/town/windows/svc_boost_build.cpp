/*
 * Lets the player pick speed-up items for a running construction or upgrade and previews their
 * effect. Picks gather in boost_list and delta without a request, and a one-second tick redraws
 * the time left from the live building with delta added. Closing the window sends the picks in one
 * request, and the item stock and the building are changed only when a successful reply arrives.
 * The list's scroll position is kept in the window between hide and the next drawing of the list.
 */
#include "town/windows/svc_boost_build.h"

#include <fmt/format.h>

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
#include "economy/rewards/lib_logs.h"
#include "economy/svc_store.h"
#include "engine/widgets/button.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/windows/send_on_closing.h"
#include "town/windows/window_parts.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using boost_panel::list_size;
using boost_panel::panel_size;
constexpr auto dark_bar = "interface/boost_units/dark_bar.png";

/// The building in its scaffolding. Empty for the kinds that are never boosted.
std::string site_picture(const std::string& kind) {
  if (kind == kinds::academy) return building_picture(kind);
  const bool has_none =
      kind == kinds::mysticalgarden || kind == kinds::tavern || kind == kinds::market || kind == kinds::eventcenter;
  return has_none ? "" : "town/builds/" + kind + "_build.png";
}

}  // namespace

// The header and the list must be drawn before update runs, as it writes to GUI.progress. The
// direct call at the end fills the bar at once instead of a second later.
void svcBoostBuild::show(const Params& building) {
  prm = building;
  // Only delta needs a reset here, since boost_server has already emptied boost_list.
  delta = 0;
  const Pane window = open_dialog({.size = panel_size, .veil_leaves = false});
  window.image("interface/boost_units/boost_panel.jpg", {.width = panel_size.width, .height = panel_size.height});
  window.image(dark_bar, {.y = -700, .width = list_size.width, .height = 100});
  window.label(game.TEXTS("boost_builds", prm.state == BuildingState::IN_CONSTRUCTION ? "build" : "boost"),
               {.y = -702, .size = 48, .color = colors::gold, .room = 700, .font = font_title});
  add_close_button(window, {415, -700}, "interface/boost_units/close_button.png");

  draw_header(window);
  draw_list(window);
  scope.every(1000, [this] { update(); });
  update();
}

// The position is read from the list before anything is sent. A window closed without a choice
// sends no request.
void svcBoostBuild::hide() {
  scroll_position = GUI.list->content_position().y;
  if (!boost_list.empty()) boost_server();
}

void svcBoostBuild::draw_header(const Pane& window) {
  draw_building(window, site_picture(prm.name), {-295, -480}, 300);
  game.libANIMATION.play(window.group, "hammer", window.mirrored({.x = -210, .y = -550, .scale = 1.1}));

  constexpr double column = 170;
  window.label(game.TEXTS("town_obj.capt", prm.name),
               {.x = column, .y = -590, .size = 48, .room = 560, .font = font_title});
  // Shows the level that the work leads to: a building at level 3 reads 4.
  window.label(fmt::format("{} {}", game.TEXTS("boost_builds.level"), Amount{prm.level} + 1),
               {.x = column, .y = -525, .size = 38, .color = colors::gold});
  window.label(game.TEXTS("boost_builds.time_left"), {.x = column, .y = -440, .size = 34, .room = 560});

  GUI.progress = boost_panel::add_progress(window, column);
  boost_panel::add_empty_strip(window);
}

void svcBoostBuild::draw_list(const Pane& window) {
  GUI.list = boost_panel::add_list(game, window.group);
  RowList rows(GUI.list, boost_panel::row_gap);
  for (const SpeedUp& speed_up : building_speed_ups)
    draw_row(Pane(game, rows.add_row(boost_panel::row_height)), speed_up);
  GUI.list->scroll_to({0, scroll_position});
}

// Also called again for a row that has already been drawn, to show the new count after a use.
void svcBoostBuild::draw_row(const Pane& row, const SpeedUp& speed_up) {
  const std::string item = db_items().of(speed_up.item);
  boost_panel::draw_row(game, row,
                        {.item = item,
                         .left = game.CONFIG.items.items.of(speed_up.item) - boost_list.of(speed_up.item),
                         .texts = "boost_builds",
                         .button = item,
                         .use =
                             [this, row, speed_up] {
                               // The choice has to be counted first, or the redrawn row would show
                               // the old number.
                               use(speed_up);
                               draw_row(row, speed_up);
                             },
                         .buy = [this] { open_store(); }});
}

// Both totals must grow together: boost_list is what will be sent, and delta is what the progress
// bar shows for it.
void svcBoostBuild::use(const SpeedUp& speed_up) {
  ++boost_list[speed_up.item];
  delta += speed_up.time;
  update();
}

// Closing comes first, so items already chosen are sent before the store opens.
void svcBoostBuild::open_store() {
  close();
  show_store(game, svcStore::Tab::items);
}

// The building is looked up afresh by its slot, because prm is a copy from the opening. If it is
// gone or no longer running, there is nothing left to shorten and the window closes.
void svcBoostBuild::update() {
  const Building* building = game.CONFIG.buildings.at_slot(prm.slot);
  auto progress =
      building && building->is_running() ? get_time_build(game.REFERENCE, *building, game.now()) : std::nullopt;
  if (!progress) return close();

  // This changes a local copy, worked out anew at each call, so delta is not added twice. With 200
  // of 600 seconds elapsed and a delta of 300, the bar shows 100 seconds left.
  progress->elapsed += delta;
  // Once the picks cover the remaining time, the window closes by itself, and that sends them.
  if (progress->left() <= 0) return close();
  GUI.progress.show(progress->share_done(), progress->left());
}

void svcBoostBuild::boost_server() {
  auto request = game.cgi.building.boostbuild;
  request.url = prm.id;
  request.body["type"] = prm.type;
  // The exchange empties the list as it is written out, so the same picks can't be sent again at
  // the next closing.
  request.body["boost_list"] = as_pairs(std::exchange(boost_list, {}));
  send_on_closing(game, request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_boost_upgrade");
    game.LOG.dispatch({.action = "build", .result = "start_boost", .target = "all"});
    game.CONFIG.items.update(reply.json["items"]);
    game.libTOWN.take_building(reply);
    // After a successful boost the list opens from the top next time. On a failure the handler
    // returns earlier, and the position saved by hide stays.
    scroll_position = 0;
  });
}

}  // namespace brisolt
