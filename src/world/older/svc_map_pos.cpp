/*
 * Shows a small window in which the player types a cell's column and row and sends the map there.
 * `show` rebuilds the window and fills both fields from `CONFIG.pos`, with `add_field` keeping the
 * typed text within the world's bounds. Confirming runs `go`, which stores the mended cell in
 * `CONFIG.pos` before it calls the opener's event. The cross only closes, leaving the stored
 * position alone and the event uncalled.
 */
#include "world/older/svc_map_pos.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "engine/widgets/text_field.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_ui.h"
#include "ui/svc_sound.h"
#include "world/rules/older_go_to.h"
#include "world/rules/world_grid.h"

namespace brisolt {
namespace {

constexpr const char* folder = "interface/marker/";

}  // namespace

svcMapPos::~svcMapPos() { hide(); }

// There is no separate flag: the window counts as shown for as long as `GR` holds its group.
bool svcMapPos::showed() const { return static_cast<bool>(GR); }

void svcMapPos::show(const Params& params) {
  // Rebuilding from scratch means that a second call replaces the window and its event, and drops
  // whatever was typed.
  hide();
  params_ = params;
  const CellPos pos = game.CONFIG.pos.value_or(CellPos{1, 1});
  // Must be set before the loop below, because `add_field` creates its text box inside this group.
  GR = game.SCENES.layer(Layer::screens)->add_group({.x = centerX, .y = centerY, .name = "mappos"});
  const double width = _W * 0.6;
  const double height = _H * 0.25;
  // The backdrop swallows touches, so a tap between the fields doesn't reach the map beneath.
  GR->add_image(std::string(folder) + "desc_map_pos.png", {.width = width, .height = height})->swallow_touches();

  const double column = width * 0.23;
  const double label_y = -height * 0.27;
  const double field_y = -height * 0.05;
  const double hint_y = height * 0.12;
  // X goes left of the middle and Y right. With a window 600 wide the wells are 213 wide and
  // centred at -138 and 138, so each ends 55.5 short of the window's side.
  for (const bool is_x : {true, false}) {
    const double x = is_x ? -column : column;
    GR->add_image(std::string(folder) + "well.png",
                  {.x = x, .y = field_y, .width = width * 0.355, .height = height * 0.2});
    const int bound = is_x ? WorldGrid::width : WorldGrid::height;
    GR->add_text(is_x ? "X" : "Y", {.size = _H * 0.03, .color = colors::gold}, {.x = x, .y = label_y});
    GR->add_text(fmt::format("( 1 .. {} )", bound), {.size = _H * 0.016, .color = white},
                 {.x = x, .y = hint_y, .name = is_x ? "mappos_hint_x" : "mappos_hint_y"});
    (is_x ? field_x_ : field_y_) = add_field(x, field_y, bound, is_x);
  }
  field_x_->set_text(std::to_string(pos.x));
  field_y_->set_text(std::to_string(pos.y));

  const double cross_side = _H * 0.04;
  const auto cross = GR->add_image(std::string(folder) + "cross.png", {.x = width / 2 - cross_side * 0.75,
                                                                       .y = -height / 2 + cross_side * 0.75,
                                                                       .width = cross_side,
                                                                       .height = cross_side,
                                                                       .name = "mappos_close"});
  on_touch_up(cross, [this] {
    game.sound.play({.file = "ui/click.mp3"});
    hide();
  });

  const auto there = GR->add_image(std::string(folder) + "there.png",
                                   {.y = height * 0.33, .fit_height = height * 0.22, .name = "mappos_go"});
  on_touch_up_clicking(game, there, [this] { go(); });
  GR->to_front();
}

Handle<TextField> svcMapPos::add_field(double x, double y, int axis_bound, bool is_x) {
  // The handler needs the field, yet has to be handed over before the field exists. Both therefore
  // share this holder, which is filled once the box has been created.
  auto field = std::make_shared<Handle<TextField>>();
  const auto on_input = [this, field, axis_bound, is_x](const TextField::Event& event) {
    using enum TextField::Event::Phase;
    switch (event.phase) {
      // Submitting only puts the keyboard away; the map moves when the button is pressed.
      case submitted: game.engine.input.release_keyboard(); break;
      case ended:
        // Zero can stand while typing but is no cell, so leaving the field empty or at 0 brings
        // back the stored coordinate of that axis.
        if (event.text.empty() || event.text == "0") {
          const CellPos pos = game.CONFIG.pos.value_or(CellPos{1, 1});
          (*field)->set_text(std::to_string(is_x ? pos.x : pos.y));
        }
        break;
      case editing:
        // Digits only, and never beyond the world's edge. Too small a number is mended on confirming.
        if (!older_go_to_accepts(event.text, axis_bound)) (*field)->set_text(event.old_text);
        break;
      case began: break;
    }
  };
  *field = game.ui
               .createTextBox({.group = GR,
                               .x = x,
                               .y = y,
                               .width = _W * 0.2,
                               .height = _H * 0.045,
                               .type = Keyboard::number,
                               .bg = svcUI::Background{},
                               .align = Align::center,
                               .color = white,
                               .event = on_input})
               .field;
  (*field)->set_name(is_x ? "mappos_x" : "mappos_y");
  return *field;
}

// With (12, 40) stored, 7 typed for X and nothing for Y, the typed cell is (7, 40).
void svcMapPos::go() {
  const CellPos stored = game.CONFIG.pos.value_or(CellPos{1, 1});
  // A field that holds no number yet stands for the stored coordinate.
  const CellPos typed{.x = older_go_to_number(field_x_->text()).value_or(stored.x),
                      .y = older_go_to_number(field_y_->text()).value_or(stored.y)};
  // Stored before the event is called, so that a listener that reads `CONFIG.pos` finds the new
  // cell. The screen's size goes in as well, as the mending depends on it.
  game.CONFIG.pos = older_go_to_cell(typed, {_W, _H});
  // A copy, because the listener may open this window again, which would overwrite `params_` while
  // the function is still running.
  const auto event = params_.event;
  if (event) event(true);
  hide();
}

// The field handles are dropped together with the group that their boxes were made in, so nothing
// here goes on pointing at removed fields.
void svcMapPos::hide() {
  GR->remove();
  GR = {};
  field_x_ = {};
  field_y_ = {};
}

}  // namespace brisolt
