/*
 * Lays out one building's buttons around a base picture and passes their releases on to the town
 * as events for the slot. The base and most buttons sit in one group, on_selection_, which is
 * shown, hidden and moved as a whole; the collect button hangs on the building itself. Sizes and
 * offsets derive from the base, so it is created in the constructor, ahead of any button. A slot
 * on the mirrored side flips the horizontal offsets and the pictures, but not the labels.
 */
#include "town/view/button_fan.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "town/lib_town.h"
#include "town/rules/building_buttons.h"
#include "town/rules/town_places.h"
#include "town/view/svc_town.h"
#include "ui/kit/look.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/task_ring.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

std::string_view name_of(ButtonPlace place) {
  switch (place) {
    case ButtonPlace::up: return "up";
    case ButtonPlace::middle: return "middle";
    case ButtonPlace::down: return "down";
    case ButtonPlace::delete_: return "delete";
    case ButtonPlace::collect: break;
  }
  return "collect";
}

}  // namespace

// The members are initialised in the order of their declaration, and the base uses side_, scale_
// and on_selection_, so these must stay declared before it. A screen 1600 high and 1000 wide has a
// ratio of 1.6, counts as squat and gets the larger factor of 0.0009; at 2000 by 1000 it is
// 0.0007.
ButtonFan::ButtonFan(Game& owner, const ButtonBase& base, const Site& site)
    : Component(owner),
      site_(site),
      side_(slot_is_mirrored(site.slot) ? -1 : 1),
      is_squat_screen_(FULL_H / _W < 1.7),
      scale_(FULL_H * (is_squat_screen_ ? 0.0009 : 0.0007) / building_buttons::resolution),
      on_selection_(site.parent->add_group({.visible = false})),
      base_(on_selection_->add_image("town/buttons/build_base.png", {.x = side_ * base.x * _W,
                                                                     .y = -base.y * site.fitted_height,
                                                                     .scale = {side_ * scale_, scale_},
                                                                     .alpha = base.alpha})) {}

void ButtonFan::create_button(ButtonPlace place, const BuildingButton& record) {
  if (button(place)) return;
  const bool collects = place == ButtonPlace::collect;
  const Point offset = offset_of(place, record);
  // Outside on_selection_, the collect button stays visible while the others are hidden.
  const Handle<Group> parent = collects ? site_.parent : on_selection_;
  const auto made = buttons_[place] =
      parent->add<Button>({.picture = record.file_normal,
                           .pressed_picture = record.file_down,
                           .on_press = [&sound = game.sound] { sound.play({.file = "ui/click2.mp3"}); },
                           // Like every control of the town, they wait while the lessons hold it, between steps too.
                           .on_release =
                               [&game = game, event = record.event, slot = site_.slot] {
                                 // Read at each release, not when the button is made, so buttons
                                 // that already exist follow a change of order_click at once.
                                 if (game.SCENES.get<svcTown>().order_click) game.libTOWN.run(event, slot);
                               }},
                          {.x = base_->x() + side_ * offset.x,
                           .y = base_->y() + offset.y,
                           .name = fmt::format("build_{}_{}", site_.slot, name_of(place))});
  // Only the face is mirrored. The label is added to the button beside it and stays readable. The
  // scale has to be set before the label and the sparkle are made, as both are fitted to the
  // face's shown size.
  made->face()->set_scale({side_ * scale_ * record.scale, scale_ * record.scale});

  if (!record.title.empty())
    add_label(made, record)->set_name(fmt::format("build_{}_t_{}", site_.slot, name_of(place)));
  if (collects) add_sparkle(made);
}

Handle<Button> ButtonFan::button(ButtonPlace place) const {
  // Looks up without inserting, so asking for a place that has no button leaves no empty entry
  // behind.
  const auto found = buttons_.find(place);
  return found == buttons_.end() ? Handle<Button>() : found->second;
}

void ButtonFan::set_shown(bool shown) {
  // Drops any earlier step aside, whether showing or hiding. step_aside therefore has to follow
  // this call.
  on_selection_->set_position({});
  on_selection_->set_visible(shown);
}

// Counts from the buttons' own places: a second call replaces the first and does not add to it.
void ButtonFan::step_aside(Point by) { on_selection_->set_position(by); }

std::optional<Bounds> ButtonFan::shown_bounds() const {
  if (!on_selection_->visible()) return std::nullopt;
  std::optional<Bounds> all;
  for (const auto& [place, made] : buttons_) {
    // The collect button is not part of the shown group, so it does not widen the bounds. With no
    // other button the result is empty even while the group is visible.
    if (place == ButtonPlace::collect || !made) continue;
    const Bounds seen = made->screen_bounds();
    all = all ? all->united(seen) : seen;
  }
  return all;
}

void ButtonFan::add_hint(double scale) {
  // Added to on_selection_, the ring is hidden and moved along with the buttons.
  add_task_ring(game, on_selection_, {.x = base_->x(), .y = base_->y(), .scale = scale});
}

// Measured from the base's position, for a building on the unmirrored side; create_button flips x
// for the other. With a base shown 200 high, the upper button is 61 above it and the lower one 55
// below. The remaining places use the record's offset in design units with its sign reversed: 30
// at a scale_main of 0.5 becomes -15.
Point ButtonFan::offset_of(ButtonPlace place, const BuildingButton& record) const {
  switch (place) {
    case ButtonPlace::up: return {0, base_->shown_height() * -0.305};
    case ButtonPlace::down: return {0, base_->shown_height() * 0.275};
    case ButtonPlace::middle: return Point{0.1, -0.005} * base_->shown_width();
    default: return Point{record.offset.x, record.offset.y} * -site_.scale_main;
  }
}

Handle<ShadowedText> ButtonFan::add_label(const Handle<Button>& button, const BuildingButton& record) {
  // On a screen 2000 high this is 40 for squat screens and right-to-left languages, otherwise 30.
  // A long title is then shrunk to the room on the face, and a colour that cannot be parsed
  // becomes white.
  const double size = FULL_H * (is_squat_screen_ || game.right_to_left() ? 0.02 : 0.015);
  const Size room{button->face()->shown_width() * 0.82, button->face()->shown_height() * 0.9};
  const auto label = button->add<ShadowedText>(
      {.text = game.TEXTS("town_obj.build_btn", record.title),
       .style = {.font = font_title, .size = size, .color = parse_color(record.color).value_or(white)}});
  label->shrink_to_fit(room);
  return label;
}

// Each starts at a moment of its own, so that the ripe fields do not twinkle in step.
void ButtonFan::add_sparkle(const Handle<Button>& button) {
  const auto sparkle =
      game.libANIMATION.show(button, "town.collect", {.fit_width = button->face()->shown_width(), .visible = false});
  // The wait is a whole number of seconds from 3 to 6, so two buttons can still draw the same one.
  scope.after(game.engine.random.between(3, 6) * 1000, [sparkle] {
    sparkle->set_visible(true);
    sparkle->play();
  });
}

}  // namespace brisolt
