/*
 * Draws a column of army portraits in which an army with wounded has its own strip, buttons and
 * pop-up of healing items. `GUI` holds one entry per drawn army, so position `p` is `GUI[p - 1]`.
 * `wounded_of` is the state that matters most: it names the army whose pop-up is open, independent
 * of the selection, and `refresh` uses it to bring the pop-up back after a rebuild. A heal goes
 * from `choose` to `use_treatment`, and once answered to `set_anim_bottle`; the record changes and
 * the column is rebuilt when the bottle has landed.
 */
#include "world/armies/svc_world_army_back.h"

#include <fmt/format.h>

#include <utility>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/svc_store.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "panels/svc_down_panel.h"
#include "town/rules/town_regulation.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"
#include "world/armies/lib_world_army.h"

namespace brisolt {
namespace {

constexpr double icon_share = 0.0003;  ///< The scale of the selected army's portrait, times `_H`.
constexpr double item_share = 0.00029;
constexpr Millis slide_time = 250;
constexpr Millis flight_time = 300;
constexpr auto strip_picture = "interface/army/add_info.png";

}  // namespace

void svcWorldArmyBACK::show() {
  if (std::exchange(showed, true)) return;
  scope.every(1000, [this] { count_down(); });
  refresh();
}

// The bottle and the pop-up hang in the parent of `GR`, so they have to be removed on their own.
// `hide_wounded` also clears `wounded_of`; left set, it would make the next `show` open the pop-up
// again.
void svcWorldArmyBACK::hide() {
  scope.restart();
  remove_anim_bottle();
  hide_wounded(true);
  GR->remove();
  GUI.clear();
  showed = false;
}

// The size of a portrait at the selected army's scale, whichever army is selected. Needs at least
// one entry in `GUI`, so `refresh` calls it after the column is filled.
Size svcWorldArmyBACK::large_icon() const {
  const double scale = _H * icon_share;
  const Size picture = GUI.front().icon.icon->size();
  return {picture.width * scale, picture.height * scale};
}

void svcWorldArmyBACK::refresh() {
  if (!showed) return;
  GR->remove();
  GUI.clear();
  // A new column lets the selected portrait ask for its army once more.
  asked_ = false;
  const Armies& arms = game.CONFIG.arms;
  if (arms.list.empty()) {
    wounded_of.reset();
    return GR_WOUNDED->remove();
  }

  // Below the top inset, as the army column of the map stands.
  GR = game.SCENES.get<svcDownPanel>().gr->add_group({.y = SAFE_Y + _H * 0.2, .name = "older_armies"});
  const double scale = _H * icon_share;
  double y = 0;
  for (int position = 1; position <= max_armies && arms.at_position(position); ++position) {
    const Army& army = *arms.at_position(position);
    const bool selected = position == arms.select;
    const double own_height = 224 * scale * (selected ? 1 : unselected_army_scale);
    const Amount wounded = army.total_wounded.value_or(0);
    // The same share of the height that `draw_wounded` gives the strip; an army without wounded
    // has no strip and no drop.
    const double drop = wounded > 0 ? own_height * 0.3 : 0;
    Drawn drawn{.icon = draw_army_icon(GR, army, selected, y, scale, {.signs = StateSigns::older, .time_drop = drop})};
    listen(drawn.icon.icon, position);
    // Has to run before `push_back`, because `draw_wounded` works out the position from the size
    // of `GUI`.
    if (wounded > 0) draw_wounded(drawn, wounded, y);
    y += drawn.icon.step;
    GUI.push_back(drawn);
  }
  GR->set_x(_W - large_icon().width * 0.65);

  // An open pop-up comes back for the army that it belongs to.
  if (const auto open = std::exchange(wounded_of, std::nullopt)) {
    // `wounded_of` was emptied above because `show_wounded` refuses to run while it is set; that
    // call sets it again. If the army has no wounded left, the call returns early and the pop-up
    // stays closed.
    GR_WOUNDED->remove();
    show_wounded(*open, true);
  }
}

// Leaves `wounded_of` alone, so an open pop-up stays with its own army when another is selected.
void svcWorldArmyBACK::select_army(int position) {
  Armies& arms = game.CONFIG.arms;
  if (position == arms.select || !arms.at_position(position)) return;
  arms.select = position;
  refresh();
}

void svcWorldArmyBACK::listen(const Handle<Image>& icon, int position) {
  icon->set_name(fmt::format("older_army_{}", position));
  on_touch_down(icon, [this, position] {
    if (!order_click) return;
    if (position != game.CONFIG.arms.select) {
      game.sound.click();
      select_army(position);
    } else if (!std::exchange(asked_, true)) {
      game.sound.click();
      // `asked_` is one flag for the whole panel, so repeated taps send one request until
      // `refresh` clears it.
      game.sockets.client.getArmy();
    }
  });
}

void svcWorldArmyBACK::count_down() {
  // `refresh` clears `GUI`, so it has to wait until the loop over it has ended. The step that
  // brings a clock to 0 still shows it; the rebuild follows a second later.
  bool has_run_out = false;
  for (int position = 1; const Drawn& drawn : GUI) {
    Army* army = game.CONFIG.arms.at_position(position++);
    if (!army || !drawn.icon.time) continue;
    if (army->time > 0) {
      drawn.icon.time.show(--*army->time);
    } else {
      has_run_out = true;
    }
  }
  if (has_run_out) refresh();
}

void svcWorldArmyBACK::draw_wounded(Drawn& drawn, Amount count, double y) {
  // This army's entry is not in `GUI` yet: with two entries stored, the one being drawn is
  // position 3.
  const int position = static_cast<int>(GUI.size()) + 1;
  const Handle<Image>& icon = drawn.icon.icon;
  const double width = icon->shown_width();
  const double height = icon->shown_height();
  const auto strip = GR->add_image(strip_picture, {.y = y + height * 0.65, .width = width, .height = height * 0.3});
  // The hospital's own beds, without what bonuses add.
  const bool overflows = get_capacity(game.CONFIG.buildings, "hospital") < count;
  drawn.wounded_count =
      GR->add_text(ci_norm(count), {.size = 57 * icon->scale().x, .color = rgb(overflows ? 0xff9000 : 0xffffff)},
                   {.y = strip->y(), .name = fmt::format("older_wounded_count_{}", position)});
  drawn.wounded_count->shrink_to_fit({.width = width * 0.9});

  const double side = width * 0.53;
  // With a portrait 100 wide the button's side is 53 and its middle lies at -50 - 14.84 = -64.84.
  // It reaches to about -38.3 and so overlaps the portrait's left edge.
  const Point spot{-width / 2 - side * 0.28, strip->y()};
  // Both buttons share one spot, and `show_wounded` and `hide_wounded` swap which of them is
  // visible. The press handlers outlive this method, so they copy the button and the picture names
  // instead of referring to them.
  const auto add_button = [&](const char* stem, bool visible, Action action) {
    const std::string normal = fmt::format("interface/army/btn_{}_normal.png", stem);
    const std::string pressed = fmt::format("interface/army/btn_{}_hit.png", stem);
    const auto button = GR->add_image(normal, {.x = spot.x,
                                               .y = spot.y,
                                               .width = side,
                                               .height = side,
                                               .visible = visible,
                                               .name = fmt::format("older_{}_{}", stem, position)});
    on_press(game, button,
             {.action = std::move(action),
              .enabled = [this] { return order_click.free(); },
              .pressed_alpha = 1,
              .on_look = [button, normal, pressed](bool down) { button->set_picture(down ? pressed : normal); }});
    return button;
  };
  drawn.wounded = add_button("wounded", true, [this, position] {
    // Another army's pop-up may be open, and `show_wounded` does nothing while `wounded_of` is
    // set. Closing it first also gives that army its opening button back.
    hide_wounded(true);
    show_wounded(position);
  });
  drawn.hide = add_button("hide", false, [this] { hide_wounded(); });
}

void svcWorldArmyBACK::show_wounded(int position, bool no_anim) {
  if (!showed || wounded_of) return;
  const Army* army = game.CONFIG.arms.at_position(position);
  if (!army || army->total_wounded.value_or(0) < 1 || position > std::ssize(GUI)) return;
  const Drawn& drawn = GUI[position - 1];
  // The record can have gained wounded since the column was built, in which case there is no
  // button yet to open from.
  if (!drawn.wounded) return;

  wounded_of = position;
  GR_WOUNDED->remove();
  // The old pictures belong to the pop-up just removed; `set_anim_bottle` must not start from one
  // of them.
  item_pictures_.clear();
  const Size large = large_icon();
  const double strip_width = large.width;
  const double strip_height = large.height * 0.3;
  const Point button = GR->position() + drawn.wounded->position();
  GR_WOUNDED = GR->parent()->add_group({.y = button.y, .name = "older_healing"});
  double y = 0;
  for (const auto& [id, item] : game.REFERENCE.items) {
    if (!item.heals()) continue;
    y = add_item_button(id, y, strip_width, strip_height) + _H * 0.01;
  }
  // The buttons stand from the top down, with their middle at the button's height.
  for (const auto& node : GR_WOUNDED->nodes()) node->move_by(0, -(y - _H * 0.01) / 2);
  drawn.wounded->set_visible(false);
  drawn.hide->set_visible(true);

  // Puts the strips' right edge at the button's left edge: with the button at 500 and 60 wide and
  // strips of 100, the goal is 500 - 30 - 50 = 420, and the strips reach to 470.
  const double goal = button.x - drawn.wounded->shown_width() / 2 - strip_width / 2;
  GR->to_front();
  if (no_anim) return GR_WOUNDED->set_x(goal);
  GR_WOUNDED->set_x(button.x);
  GR_WOUNDED->set_alpha(0);
  GR_WOUNDED->tween({.time = slide_time, .x = goal, .alpha = 1});
}

double svcWorldArmyBACK::add_item_button(ItemId item, double y, double strip_width, double strip_height) {
  const std::string& name = game.REFERENCE.items.of(item).nameId;
  const Amount count = game.CONFIG.items.items.of(item);
  const auto face = GR_WOUNDED->add_group({.name = fmt::format("older_potion_{}", item)});
  const auto picture = face->add_image("items/" + name + ".png", {.scale = _H * item_share});
  // Pictures are placed by their middle, so half the height is added to bring the upper edge to
  // `y`. Heights may differ between items, which is why the lower edge is measured and returned.
  picture->set_y(y + picture->shown_height() / 2);
  const auto strip = face->add_image(
      strip_picture, {.y = picture->bounds().bottom + strip_height / 2, .width = strip_width, .height = strip_height});
  // With none in stock the strip offers to buy, and `choose` sends that press to the store.
  face->add_text(count > 0 ? ci_norm(count) : game.TEXTS("arms.buy"),
                 {.size = 57 * _H * icon_share, .color = rgb(count > 0 ? 0xffffff : 0xfffc00)}, {.y = strip->y()})
      ->shrink_to_fit({.width = strip_width * 0.9});
  item_pictures_[item] = picture;
  on_press(game, face,
           {.action = [this, item] { choose(item); },
            .enabled = [this] { return order_click.free(); },
            .pressed_alpha = 0.7});
  return strip->bounds().bottom;
}

void svcWorldArmyBACK::choose(ItemId item) {
  // The buttons are still on screen while the pop-up slides away, but `wounded_of` is empty by
  // then, so a late press does nothing.
  if (!wounded_of) return;
  if (game.CONFIG.items.items.of(item) > 0) return use_treatment(item, *wounded_of);
  game.SCENES.get<svcStore>().active_tab = svcStore::Tab::items;
  game.SCENES.show<svcStore>();
  hide_wounded(true);
}

void svcWorldArmyBACK::hide_wounded(bool no_anim) {
  const auto open = std::exchange(wounded_of, std::nullopt);
  if (open && *open <= std::ssize(GUI)) {
    const Drawn& drawn = GUI[*open - 1];
    drawn.wounded->set_visible(true);
    drawn.hide->set_visible(false);
  }
  // Stops an opening slide that may still run towards its own goal.
  GR_WOUNDED->cancel_tweens();
  // With nothing open this still removes the group, so a second call cuts a closing slide short.
  // The slide below needs the army's portrait as its goal and is skipped without one.
  if (no_anim || !open || GUI.empty()) return GR_WOUNDED->remove();
  GR_WOUNDED->tween({.time = slide_time,
                     .x = GR->x() + GUI[*open - 1].icon.icon->x(),
                     .alpha = 0,
                     .on_complete = [popup = GR_WOUNDED] { popup->remove(); }});
}

void svcWorldArmyBACK::use_treatment(ItemId item, int position) {
  const Army* army = game.CONFIG.arms.at_position(position);
  if (!army || army->total_wounded.value_or(0) < 1) return;
  // Keeps the id and not the position, as the list may change before the answer. An answer without
  // a value changes nothing, and otherwise the record waits for the bottle to land.
  game.libARMY.heal_army({army->id, item, [this, id = army->id, item](std::optional<Amount> left) {
                            if (!left) return;
                            set_anim_bottle(item, [this, id, left = *left] {
                              game.libARMY.update_wounded({{id, left}});
                              // The records' news reaches the live panel only, so this one is built again here, and
                              // with it an open pop-up.
                              refresh();
                            });
                          }});
}

void svcWorldArmyBACK::set_anim_bottle(ItemId item, Action event) {
  remove_anim_bottle();
  const Handle<Image> button = item_pictures_.of(item);
  if (!GR_WOUNDED || !button || !wounded_of || *wounded_of > std::ssize(GUI)) return call(event);

  const Handle<Group> layer = GR->parent();
  // The button sits inside the pop-up's groups and the bottle will be in `layer`, so the point
  // goes through screen coordinates.
  const Point start = layer->to_local(button->to_screen({}));
  const Handle<Image>& icon = GUI[*wounded_of - 1].icon.icon;
  const Point goal = GR->position() + icon->position();
  Random& random = game.engine.random;

  // The outer group flies straight to the army, the inner one lifts the bottle on the way, and the bottle tumbles: to
  // one turn as it rises and on to another as it falls.
  ANIM_BOTTLE = layer->add_group({.x = start.x, .y = start.y, .name = "older_bottle"});
  const auto lift = ANIM_BOTTLE->add_group();
  const auto bottle = lift->add_image(button->picture(), {.scale = button->scale()});
  // The lift is added to the outer group's own height, which is halfway between start and goal at
  // the top. With `_H` 1000, start 700 and goal 300 it is 300 - 200 - 500 = -400, and 500 - 400 =
  // 100 is 200 above the goal.
  const double apex = goal.y - _H * 0.2 - (start.y + goal.y) / 2;
  // Two passes of half the flight time, up and back down, end together with the outer flight.
  lift->tween({.time = flight_time / 2, .y = apex, .easing = Easing::out_quad, .passes = 2, .reflect = true});
  const auto falling = static_cast<double>(random.between(180, 360));
  bottle->tween({.time = flight_time / 2,
                 .rotation = static_cast<double>(random.between(1, 180)),
                 .on_complete = [bottle, falling] { bottle->tween({.time = flight_time / 2, .rotation = falling}); }});
  ANIM_BOTTLE->tween({.time = flight_time, .x = goal.x, .y = goal.y, .on_complete = [this, event = std::move(event)] {
                        // Clears the handle before the event runs, so a bottle started by the
                        // event would not be removed here.
                        remove_anim_bottle();
                        call(event);
                      }});
}

void svcWorldArmyBACK::remove_anim_bottle() {
  ANIM_BOTTLE->remove();
  ANIM_BOTTLE = {};
}

}  // namespace brisolt
