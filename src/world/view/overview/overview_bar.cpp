/*
 * Builds the strip along the bottom of the overview, with two plain buttons and two switches for
 * what the overview shows. The state of a switch lives in `CONFIG.gworld` alone: its look is
 * worked out from there each time, and a press changes it there. The buttons are children of
 * `parent`, not of the bar, and are added after it so that they lie on top.
 */
#include "world/view/overview/overview_bar.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

double toggle_alpha(bool is_on, bool pressed) {
  if (is_on) return pressed ? 0.5 : 1;
  return pressed ? 0.3 : 0.5;
}

void make_toggle(Game& game, const Handle<>& button, bool OverviewState::*layer, const Action& on_toggle) {
  const auto look = [&game, button, layer](bool pressed) {
    button->set_alpha(toggle_alpha(game.CONFIG.gworld.*layer, pressed));
  };
  // The flag is flipped and saved before `on_toggle` runs, so the callback finds the new value.
  // The lambda holds its own copy of `on_toggle`, as the reference may not outlive this call.
  const auto toggle = [&game, layer, look, on_toggle] {
    game.CONFIG.gworld.*layer = !(game.CONFIG.gworld.*layer);
    game.DATA.save();
    look(false);
    on_toggle();
  };
  look(false);
  // The pressed alpha of 1 leaves the dimming to `look`.
  on_press(game, button, {.action = toggle, .sound = "", .pressed_alpha = 1, .on_look = look});
}

}  // namespace

void add_overview_bar(Game& game, const Handle<Group>& parent, const OverviewBarActions& actions) {
  const Metrics& screen = game.metrics;
  const auto bar = parent->add_rect({screen._W, screen._H * 0.085}, {.fill = black.with_alpha(0.7)},
                                    {.x = screen.FULL_W / 2, .y = screen.FULL_H, .anchor = anchor::bottom});
  // Touches between the buttons stop at the bar and do not reach what lies beneath it.
  bar->swallow_touches();
  const Bounds box = bar->bounds();

  const auto add_button = [&](const std::string& name, double x, Point anchor) {
    return parent->add_image(
        "interface/gworld/" + name + ".png",
        {.x = x, .y = box.center().y, .scale = screen._H * 0.0005, .anchor = anchor, .name = "overview_" + name});
  };
  const auto quietly = [](const Action& action) { return Press{.action = action, .sound = "", .pressed_alpha = 0.8}; };
  on_press(game, add_button("back", box.left, anchor::left), quietly(actions.on_back));
  on_press(game, add_button("player", box.center().x, anchor::center), quietly(actions.on_centre));

  const auto mine = add_button("mine", box.right, anchor::right);
  // Both buttons are anchored at their right edge. If the mine button is 80 wide, this one ends
  // 100 from the bar's right end, which leaves a gap of 20.
  const auto fort = add_button("fort", box.right - mine->shown_width() * 1.25, anchor::right);
  make_toggle(game, mine, &OverviewState::show_mine, actions.on_toggle);
  make_toggle(game, fort, &OverviewState::show_fort, actions.on_toggle);
}

}  // namespace brisolt
