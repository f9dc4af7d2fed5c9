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

constexpr Size panel_size{1000, 1560};
constexpr Size list_size{940, 965};
constexpr double row_height = 164;
constexpr double bar_base_width = 580;
constexpr double full_bar_width = bar_base_width * 0.82;
constexpr auto dark_bar = "interface/boost_units/dark_bar.png";

/// The building in its scaffolding. Empty for the kinds that are never boosted.
std::string site_picture(const std::string& kind) {
  if (kind == kinds::academy) return building_picture(kind);
  const bool has_none =
      kind == kinds::mysticalgarden || kind == kinds::tavern || kind == kinds::market || kind == kinds::eventcenter;
  return has_none ? "" : "town/builds/" + kind + "_build.png";
}

}  // namespace

void svcBoostBuild::show(const Params& building) {
  prm = building;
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
  window.label(fmt::format("{} {}", game.TEXTS("boost_builds.level"), Amount{prm.level} + 1),
               {.x = column, .y = -525, .size = 38, .color = colors::gold});
  window.label(game.TEXTS("boost_builds.time_left"), {.x = column, .y = -440, .size = 34, .room = 560});

  const Pane progress = window.part({.x = column, .y = -370});
  progress.image("interface/boost_units/progress_base.png", {.width = bar_base_width, .height = 76});
  GUI.bar = progress.group->add_image("interface/parade/replace_units_progress_line2.png",
                                      {.x = -full_bar_width / 2, .height = 44, .anchor = anchor::left});
  GUI.time = progress.label("00:00:00", {.y = -2});

  window.image(dark_bar, {.y = -258, .width = list_size.width, .height = 56});
  window.label("--------", {.y = -262, .color = colors::gold});
}

void svcBoostBuild::draw_list(const Pane& window) {
  GUI.list = game.scrollView.create({.gr = window.group,
                                     .width = list_size.width,
                                     .height = list_size.height,
                                     .x = 0,
                                     .y = 260,
                                     .friction = 0.6,
                                     .bounce = false});
  RowList rows(GUI.list, 10);
  for (const SpeedUp& speed_up : building_speed_ups) draw_row(Pane(game, rows.add_row(row_height)), speed_up);
  GUI.list->scroll_to({0, scroll_position});
}

void svcBoostBuild::draw_row(const Pane& row, const SpeedUp& speed_up) {
  row.group->clear();
  const std::string item = db_items().of(speed_up.item);
  const Amount left = game.CONFIG.items.items.of(speed_up.item) - boost_list.of(speed_up.item);
  const bool has_one = left > 0;

  row.image(dark_bar, {.width = list_size.width, .height = row_height});
  row.image("items/" + item + ".png", {.x = -385, .fit_height = 132});
  row.paragraph(game.TEXTS.find("inventory", item + "_desc").value_or("no_data"),
                {.x = -50, .y = -26, .size = 32, .room = 500, .align = Align::left}, 88);
  const auto you = row.label(game.TEXTS("boost_builds.you"),
                             {.x = -300, .y = 46, .size = 32, .color = colors::gold, .align = Align::left});
  row.label(std::to_string(std::max<Amount>(left, 0)),
            {.x = -288 + you->width(), .y = 46, .color = has_one ? white : shortage_red, .align = Align::left});

  const auto act = [this, row, speed_up, has_one] {
    if (!has_one) return open_store();
    use(speed_up);
    draw_row(row, speed_up);
  };
  row.group->add<Button>({.picture = "interface/tasks/tasks_button.png",
                          .pressed_picture = "interface/tasks/tasks_button_hit.png",
                          .size = Size{244, 92},
                          .label = game.TEXTS("boost_builds", has_one ? "use" : "buy"),
                          .label_style = {.size = 36, .color = has_one ? white : colors::yellow},
                          .on_press = [this] { game.sound.click(); },
                          .on_release = act},
                         row.mirrored({.x = 335, .name = item}));
}

void svcBoostBuild::use(const SpeedUp& speed_up) {
  ++boost_list[speed_up.item];
  delta += speed_up.time;
  update();
}

void svcBoostBuild::open_store() {
  close();
  game.SCENES.get<svcStore>().active_tab = svcStore::Tab::items;
  game.SCENES.show<svcStore>();
}

void svcBoostBuild::update() {
  const Building* building = game.CONFIG.buildings.at_slot(prm.slot);
  auto progress =
      building && building->is_running() ? get_time_build(game.REFERENCE, *building, game.now()) : std::nullopt;
  if (!progress) return close();

  progress->elapsed += delta;
  if (progress->left() <= 0) return close();
  GUI.bar->set_width(full_bar_width * progress->share_done());
  GUI.time->set_text(time2str(progress->left()));
}

void svcBoostBuild::boost_server() {
  auto request = game.cgi.building.boostbuild;
  request.url = prm.id;
  request.body["type"] = prm.type;
  request.body["boost_list"] = as_pairs(std::exchange(boost_list, {}));
  send_on_closing(game, request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_boost_upgrade");
    game.LOG.dispatch({.action = "build", .result = "start_boost", .target = "all"});
    game.CONFIG.items.update(reply.json["items"]);
    game.libTOWN.take_building(reply);
    scroll_position = 0;
  });
}

}  // namespace brisolt
