/*
 * Leads from a tapped cell to a new entry in `OPTIONS.markers` in two steps, a menu and then a
 * form. The menu has to come first, since it stores the cell that the form shows and confirm()
 * saves. Both steps are drawn by the same object, so the cell and the chosen type pass between
 * them in members, and `displayed_` tells which step is up.
 */
#include "world/older/svc_new_marker.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/text_field.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_ui.h"
#include "ui/svc_sound.h"
#include "world/older/svc_marker.h"
#include "world/rules/older_markers.h"

namespace brisolt {
namespace {

constexpr auto folder = "interface/marker/";
constexpr Color ink = rgb(0xaf7c58);

std::string picture(std::string_view name) { return fmt::format("{}{}", folder, name); }

}  // namespace

void svcNewMarker::menu(const Params& params) {
  cell_ = {.x = params.x, .y = params.y};
  // Assigning a whole new value also clears the other step's flag.
  displayed_ = {.menu = true};
  press_at_touch(add_backdrop(0.3, false), [this] { close(); });
  // The panel swallows its touches, so one that misses both lines does not reach the backdrop and
  // close the menu.
  GR->add_image(picture("desc_map_pos.png"), {.x = centerX, .y = centerY, .width = _W * 0.6, .height = _H * 0.12})
      ->swallow_touches();
  // The menu closes before the form is shown, as both belong to one window. form() takes no
  // parameters and finds the cell in `cell_`.
  add_line(centerY - _H * 0.028, "mapker_plus.png", game.TEXTS("marker.menu.new"), "new_marker_new", [this] {
    close();
    game.SCENES.show(&svcNewMarker::form);
  });
  add_line(centerY + _H * 0.028, "mapker_stop.png", game.TEXTS("marker.menu.cancel"), "new_marker_cancel",
           [this] { close(); });
}

void svcNewMarker::add_line(double y, const std::string& icon, const std::string& text, const std::string& name,
                            Action action) {
  const Mirror mirror(game);
  const double side = _H * 0.04;
  const double left = centerX + mirror.offset(-_W * 0.24);
  const auto line = GR->add_group({.name = name});
  // The whole line answers, its text as well as its icon.
  const auto hit = line->add_image(picture("desc_map_pos.png"),
                                   {.x = centerX, .y = y, .width = _W * 0.56, .height = _H * 0.05, .alpha = 0});
  hit->set_hit_testable(true);
  line->add_image(picture(icon), {.x = left, .y = y, .width = side, .height = side});
  // The text starts 0.8 of the icon's side from the icon's middle, which leaves a gap of 0.3 of a
  // side after its edge. Alignment and anchor are mirrored along with the offset, so the text
  // grows away from the icon in either reading direction.
  line->add_text(text, {.size = _H * 0.026, .color = ink, .align = mirror.align(Align::left)},
                 {.x = left + mirror.offset(side * 0.8), .y = y, .anchor = mirror.anchor(anchor::left)})
      ->shrink_to_fit({.width = _W * 0.4});
  press_at_touch(hit, std::move(action));
}

void svcNewMarker::form() {
  displayed_ = {.form = true};
  press_at_touch(add_backdrop(0.3, false), [this] { close(); });
  const double width = _W * 0.6;
  const double height = _H * 0.4;
  // Positions inside the form count from the panel's middle, so -0.38 of the height is the title
  // near the top and 0.38 the buttons near the bottom.
  const auto panel = GR->add_group({.x = centerX, .y = centerY - _H * 0.1, .name = "new_marker_form"});
  panel->add_image(picture("desc_map_pos.png"), {.width = width, .height = height})->swallow_touches();

  // Serves as the first text of the field and as what an emptied field returns to. The handler
  // holds its own copy, as this local is gone by the time the player types.
  const std::string caption = game.TEXTS("marker.capt");
  panel->add_text(game.TEXTS("marker.menu.new"), {.size = _H * 0.03, .color = ink}, {.y = -height * 0.38})
      ->shrink_to_fit({.width = width * 0.85});
  panel->add_text(fmt::format("X: {} Y: {}", cell_.x, cell_.y), {.size = _H * 0.022, .color = ink},
                  {.y = -height * 0.27});
  panel->add_image(picture("separator.png"), {.y = -height * 0.06, .width = width * 0.7, .height = _H * 0.006});
  field_ = game.ui
               .createTextBox({.group = panel,
                               .y = -height * 0.13,
                               .width = width * 0.75,
                               .height = _H * 0.05,
                               .type = Keyboard::email,
                               .bg = svcUI::Background{},
                               .size = _H * 0.028,
                               .text = caption,
                               .align = Align::center,
                               .color = ink,
                               .event =
                                   [this, caption](const TextField::Event& event) {
                                     using enum TextField::Event::Phase;
                                     // The handler reaches the box through `field_`, which is
                                     // assigned once createTextBox() has returned; it is needed
                                     // when events come, after that.
                                     switch (event.phase) {
                                       case submitted: game.engine.input.release_keyboard(); break;
                                       case ended:
                                         // Acts when editing ends and not during it, so the player
                                         // can clear the caption and type a name from nothing.
                                         if (event.text.empty()) field_->set_text(caption);
                                         break;
                                       case editing:
                                         // A change that makes the name unfit is undone as a whole
                                         // by putting back the text from before it.
                                         if (!older_marker_name_fits(event.text)) field_->set_text(event.old_text);
                                         break;
                                       case began: break;
                                     }
                                   }})
               .field;
  field_->set_name("new_marker_name");
  draw_types(panel, height * 0.03);

  const double side = _H * 0.055;
  const Mirror mirror(game);
  const auto cancel = panel->add_image(picture("cross.png"), {.x = mirror.offset(-width * 0.25),
                                                              .y = height * 0.38,
                                                              .width = side,
                                                              .height = side,
                                                              .name = "new_marker_cancel"});
  press_at_touch(cancel, [this] { close(); });
  const auto ok = panel->add_image(
      picture("check_mark.png"),
      {.x = mirror.offset(width * 0.25), .y = height * 0.38, .width = side, .height = side, .name = "new_marker_ok"});
  press_at_touch(ok, [this] { confirm(); });
}

// Redraws just the type's name and icons, so choosing a type leaves the name typed so far alone.
void svcNewMarker::draw_types(const Handle<Group>& panel, double y) {
  types_->remove();
  types_ = panel->add_group({.y = y});
  types_->add_text(game.TEXTS("marker.type", type_), {.size = _H * 0.024, .color = ink}, {.name = "new_marker_type"});
  const Mirror mirror(game);
  const double side = _W * 0.1;
  for (int type = 1; type <= svcMarker::types; ++type) {
    // Type 2 stands in the middle, with types 1 and 3 at 0.13 of the width to either side; the 2
    // holds for three types.
    const double x = mirror.offset(_W * 0.13 * (type - 2));
    const auto icon = types_->add_image(
        picture(fmt::format("lb{}.png", type)),
        {.x = x, .y = _H * 0.06, .width = side, .height = side, .name = fmt::format("new_marker_type_{}", type)});
    if (type == type_)
      types_->add_image(picture("lb_frame.png"), {.x = x, .y = _H * 0.06, .width = side * 1.16, .height = side * 1.16});
    press_at_touch(icon, [this, panel, type] {
      type_ = type;
      // `y` is passed by value, so it is read from the old group before draw_types() removes that
      // group.
      draw_types(panel, types_->y());
    });
  }
}

// The new bookmark goes to the end of its type's list. The field may still be empty here if it was
// cleared and editing has not ended, so the caption stands in for the name once more.
void svcNewMarker::confirm() {
  const std::string typed = field_->text();
  game.OPTIONS.markers[type_ - 1].push_back(
      {.name = typed.empty() ? game.TEXTS("marker.capt") : typed, .x = cell_.x, .y = cell_.y});
  // Saved before the window closes, so that the bookmark outlives a restart.
  game.DATA.save_options();
  close();
}

}  // namespace brisolt
