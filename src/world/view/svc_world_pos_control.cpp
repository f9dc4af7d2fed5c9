/*
 * Shows a cell's coordinates in a bar and, on a touch, opens a dialog for choosing another cell to
 * go to. `new_` has to run first, since it sets the parent group and the text that the other
 * methods use. The dialog starts from the cell last given to `setPos`, and either button folds it
 * away.
 */
#include "world/view/svc_world_pos_control.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"
#include "world/rules/world_grid.h"
#include "world/view/coordinate_stepper.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

/// The dialog is laid out in the pixels of its pictures, which are those of a screen of this size.
constexpr Size design_size{1080, 1920};
constexpr double folded_scale = 0.5;

}  // namespace

Handle<Group> svcWorldPosControl::new_(const Params& params) {
  parent_ = params.gr;
  const auto display = parent_->add_group({.name = "frame_pos"});
  const auto bar = display->add_image("interface/guild/black_bar.png");
  text_ = display->add_text("", {.size = params.fontSize});
  setPos({});
  // The bar is measured on the text just set and is not resized later, so the double width has to
  // hold longer numbers.
  bar->scale_to_width(text_->width() * 2);
  on_touch_down(bar, [this] {
    game.sound.click();
    show_input_pos(cur_pos);
  });
  return display;
}

void svcWorldPosControl::setPos(CellPos cell) {
  cur_pos = cell;
  text_->set_text(fmt::format("X: {}  Y: {}", cell.x, cell.y));
}

void svcWorldPosControl::show_input_pos(CellPos start) {
  if (showed()) return;
  dialog_ = parent_->add_group();
  add_veil(game, dialog_, 0.005);
  window_ = dialog_->add_group({.x = _W, .scale = folded_scale, .alpha = 0});
  // The smaller ratio makes the dialog fit both ways: a 540 by 1200 screen gives 0.5 and 0.625, so
  // 0.5 is used. This scale has its own group, which leaves the window's scale free for the
  // tweens.
  draw_dialog(window_->add_group({.scale = std::min(_W / design_size.width, _H / design_size.height)}), start);

  const auto settle = [this] { window_->tween({.time = 100, .scale = 1}); };
  window_->tween({.time = 400, .x = _W / 2, .y = _H / 2, .scale = 1.2, .alpha = 1, .on_complete = settle});
}

void svcWorldPosControl::draw_dialog(const Handle<Group>& panel, CellPos start) {
  panel->add_image("interface/pos_control/desc_map_pos.png");
  const auto x = panel->add<CoordinateStepper>({.axis = "X", .value = start.x, .last = WorldGrid::width}, {.y = -145});
  const auto y = panel->add<CoordinateStepper>({.axis = "Y", .value = start.y, .last = WorldGrid::height}, {.y = -10});

  const auto add_button = [&](const std::string& name, double place, Action action) {
    const auto picture = "interface/pos_control/" + name + ".png";
    on_press(game, panel->add_image(picture, {.x = place, .y = 150, .name = name}), std::move(action));
  };
  add_button("btn_cancel", -160, [this] { close_dialog(); });
  // The steppers are captured as handles, so their values are read at the press, not when the
  // dialog is drawn.
  add_button("btn_done", 160, [this, x, y] {
    game.SCENES.get<svcWorld>().go_to_cell(x->value(), y->value());
    close_dialog();
  });
}

void svcWorldPosControl::close_dialog() {
  // An opening still under way would otherwise go on pulling the window to the middle and then
  // `settle` it at full size.
  window_->cancel_tweens();
  window_->tween({.time = 200, .x = _W / 2, .y = 0, .scale = folded_scale, .alpha = 0, .on_complete = [this] {
                    dialog_->remove();
                  }});
}

}  // namespace brisolt
