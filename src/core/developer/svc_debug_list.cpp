/*
 * Draws one numbered row for each entry: its caption and two labels, one for each form of the
 * screen. `show` lays the rows out and `draw_label` decides from the opener alone whether a label
 * is live. The openers get the game and do the rest themselves.
 */
#include "core/developer/svc_debug_list.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"

namespace brisolt {
namespace {

constexpr Color backdrop = {0.5, 0.15, 0};
constexpr Color light_blue = {0.5, 0.5, 1};
constexpr Color green = {0, 1, 0};
constexpr double faded = 0.3;

}  // namespace

void svcDebugList::show() {
  GR->add_rect({_W, _H}, {.fill = backdrop}, {.x = centerX, .y = centerY});
  int row = 0;
  for (const Entry& entry : entries()) {
    // `row` is raised before it is used, so the first row is 1 and stands 0.17 of the height below
    // `SAFE_Y`, and the names made below carry the same number.
    const double y = SAFE_Y + ++row * _H * 0.07 + _H * 0.1;
    GR->add_text(entry.caption, {.size = _H * 0.025, .color = white},
                 {.x = SAFE_X + _W * 0.1, .y = y, .anchor = anchor::left, .name = fmt::format("entry_{}", row)})
        ->shrink_to_fit({.width = _W * 0.54});  // It ends before the first of the two buttons of its row.
    draw_label("SC", SAFE_X + _W * 0.7, y, light_blue, entry.sc, fmt::format("sc_{}", row));
    draw_label("SVC", SAFE_X + _W * 0.85, y, green, entry.svc, fmt::format("svc_{}", row));
  }
  add_frame({.hide_bg_frame = true});
}

void svcDebugList::draw_label(const std::string& text, double x, double y, Color color, const Opener& open,
                              std::string name) {
  const auto label = GR->add_text(text, {.size = _H * 0.035, .color = color},
                                  {.x = x, .y = y, .alpha = open ? 1 : faded, .name = std::move(name)});
  // An empty `std::function` throws when it is called, so a label without an opener gets no
  // listener.
  if (!open) return;
  // The opener is captured by value, as the parameter is a reference that the listener outlives.
  on_touch_down(label, [this, open] {
    if (order_click.free()) open(game);
  });
}

}  // namespace brisolt
