/*
 * Lays out a dialog about one kind of building at one level: a panel with its name, picture and
 * description and, where hourly_output yields something, a second panel below with the hourly
 * figures. The next level's cost is added when next_level_of finds a row; otherwise picture and
 * text share the whole panel. Everything is drawn once from the Params that show receives, and the
 * window keeps no state of its own.
 */
#include "town/windows/svc_info_build.h"

#include <algorithm>

#include "core/game.h"
#include "core/helpers/constants.h"
#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "town/rules/building_kinds.h"
#include "town/rules/hourly_output.h"
#include "town/windows/window_parts.h"
#include "ui/kit/look.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr Size panel_size{980, 860};
constexpr Size production_size{940, 330};
constexpr double line_width = 860;
constexpr Color dark_red = rgb(0x6f0700);

/// Null where the window tells of no next level.
const UpgradeRow* next_level_of(const Reference& reference, const svcInfoBuild::Params& params) {
  const bool has_levels =
      params.name != kinds::market && params.name != kinds::tavern && params.name != kinds::eventcenter;
  // The highest row asked for is that of MAX_BUILD_LVL - 1: a building at MAX_BUILD_LVL - 2 still
  // gets it, while one level higher gives null and so the layout without a cost.
  constexpr int last_with_cost = MAX_BUILD_LVL - 2;
  if (!has_levels || params.level > last_with_cost) return nullptr;
  return reference.upgrade(B2ID(params.type), params.level + 1);
}

}  // namespace

void svcInfoBuild::show(const Params& params) {
  const Pane window = open_dialog({.size = {panel_size.width, panel_size.height + production_size.height}});

  const auto outputs = hourly_output(game.CONFIG, game.REFERENCE, params.name, params.level, params.id);
  const double y = outputs.empty() ? 0 : -panel_size.height / 5;
  if (!outputs.empty()) {
    // With output the description is centred at -172 and spans -602 to 258. The production panel,
    // centred at 399, starts at 234, so 24 units overlap. It is drawn first so that the
    // description lies over that edge.
    constexpr double tucked_under = 24;
    draw_production(window.part({.y = y + (panel_size.height + production_size.height) / 2 - tucked_under}),
                    game.REFERENCE.upgrade(params.name, params.level)->capacity, outputs);
  }
  draw_description(window.part({.y = y}), params);
}

void svcInfoBuild::draw_description(const Pane& panel, const Params& params) {
  const double top = -panel_size.height / 2;
  panel.image("interface/description2.png", {.width = panel_size.width, .height = panel_size.height})
      ->swallow_touches();
  panel.image("interface/info_title.png", {.y = top})->swallow_touches();
  panel.ink(game.TEXTS("town_obj.capt", params.name),
            {.y = top - 2, .size = 46, .color = black, .room = 560, .font = font_title});

  const std::string description = game.TEXTS("town_obj.desc", params.name) + ".";
  // With a cost to show, picture and text stand side by side in the upper half; without one, the
  // text runs across the top and the picture grows from 290 to 480 below it.
  if (const UpgradeRow* next = next_level_of(game.REFERENCE, params)) {
    draw_building(panel, building_picture(params.name), {-275, -210}, 290);
    panel.paragraph(description, {.x = 165, .y = -205, .color = parchment_ink, .room = 520, .align = Align::left}, 300);
    draw_cost(panel, next->resources);
  } else {
    panel.paragraph(description, {.y = -245, .size = 38, .color = parchment_ink, .room = 820}, 200);
    draw_building(panel, building_picture(params.name), {0, 115}, 480);
  }
  add_close_button(panel, {panel_size.width / 2 - 45, top + 25});
}

void svcInfoBuild::draw_cost(const Pane& panel, const Resources& cost) {
  panel.ink(game.TEXTS("town_wnd.next_level"),
            {.y = 10, .size = 38, .color = dark_red, .room = line_width, .font = font_title});

  // The lines share 312 units but are no taller than a quarter of that: up to four resources get
  // 78 each, six get 52.
  const double pitch = 312.0 / static_cast<double>(std::max<std::size_t>(cost.size(), 4));
  int index = 0;
  for (const auto& [resource, price] : cost) {
    const Pane line = panel.part({.y = 56 + pitch * (index + 0.5)});
    const Amount held = game.CONFIG.res.of(resource);
    // The index moves on here, after the line has been placed by it, so nothing further down in
    // the loop may use it.
    line.rect({line_width, pitch - 4}, {.fill = rgb(index++ % 2 == 0 ? 0x000000 : 0xff0000, 0.2), .corner_radius = 10});
    line.image(resource_icon(resource), {.x = -380, .fit_height = pitch - 8});
    line.ink(game.TEXTS("res", resource), {.x = -325, .color = parchment_ink, .room = 400, .align = Align::left});
    // What is held, then the cost, left to right in either direction: the two meet at the same seam, and Persian,
    // which mirrors the line, puts each on the seam's other side.
    const bool far = game.right_to_left();
    line.ink(ci_norm(held), {.x = far ? 260.0 : 250.0,
                             .size = 38,
                             .color = held >= price ? rgb(0x2e6000) : dark_red,
                             .align = far ? Align::left : Align::right});
    line.ink("/ " + ci_norm(price),
             {.x = far ? 250.0 : 260.0, .size = 38, .color = parchment_ink, .align = far ? Align::right : Align::left});
  }
}

void svcInfoBuild::draw_production(const Pane& panel, Amount capacity, const std::vector<HourlyOutput>& outputs) {
  const auto ground =
      panel.image("interface/description.png", {.width = production_size.width, .height = production_size.height});
  ground->swallow_touches();
  set_hue(ground, 330);
  panel.label(game.TEXTS("town_obj.info_btn.total") + " " + ci_norm(capacity) + game.TEXTS("town_obj.info_btn.prod"),
              {.y = -92, .size = 38, .color = colors::gold, .room = line_width});

  // Two lines fit at most: with three or four outputs they are centred at -8 and 84, and a third
  // at 176 would lie past the panel's lower edge at 165.
  const double first_line = outputs.size() > 2 ? -8 : 35;
  for (int i = 0; i < std::ssize(outputs); ++i) {
    const auto& [resource, amount] = outputs[i];
    // An odd last output is centred: of three, the first two stand at -215 and 215, the third at 0
    // on the next line.
    const bool alone = i % 2 == 0 && i + 1 == std::ssize(outputs);
    const int line = i / 2;
    const Pane cell = panel.part({.x = alone ? 0.0 : i % 2 == 0 ? -215 : 215, .y = first_line + line * 92});
    cell.image(resource_icon(resource), {.x = -150, .fit_height = 84});
    // The test is for a figure being there at all, so an amount of 0 is still printed as one.
    cell.label(amount ? signed_figure("+", ci_norm(*amount)) + " " + game.TEXTS("time._hours")
                      : game.TEXTS("town_obj.info_btn.not_ava"),
               {.x = -95, .size = 38, .color = rgb(amount ? 0x98cb2b : 0xf8664e), .room = 295, .align = Align::left});
  }
}

}  // namespace brisolt
