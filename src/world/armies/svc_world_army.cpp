/*
 * Draws the column of army portraits, keeps their clocks running and heals the selected army's
 * wounded. `refresh` is the centre: it throws the column away and builds it again from
 * `game.CONFIG.arms`, so a new selection shows once it has run. `GUI` holds the handles of the
 * current build. A heal goes from `choose_potion` through `use_treatment` and the answer's
 * callback to `count_healed`, which lowers the figure in steps and writes the record at the end.
 */
#include "world/armies/svc_world_army.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "economy/svc_store.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "town/rules/bonus_scaling.h"
#include "town/rules/town_regulation.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"
#include "world/armies/healing_popup.h"
#include "world/armies/lib_world_army.h"

namespace brisolt {
namespace {

constexpr double icon_share = 0.0003;  ///< The scale of the selected army's portrait, times `_H`.
constexpr Millis slide_time = 150;
// With 50 ms a step, the count runs down over 12 * 50 = 600 ms, the same span that `show_use` is
// given.
constexpr int healing_steps = 12;
constexpr Millis healing_step_time = 50;

}  // namespace

void svcWorldArmy::show() {
  if (std::exchange(showed, true)) return;
  // One timer for all, which a rebuild leaves alone: news that came every second would otherwise stop the clocks.
  scope.every(1000, [this] { count_down(); });
  refresh();
}

// Restarting `scope` stops the clocks' timer, so `show` has to start it again. The pop-up goes
// without its slide, which would read `GUI.wounded` just before it is dropped. It hangs beside
// `GR`, not in it, so removing `GR` alone would leave it behind.
void svcWorldArmy::hide() {
  scope.restart();
  hide_wounded(true);
  GR->remove();
  GUI = {};
  showed = false;
}

void svcWorldArmy::refresh() {
  if (!showed) return;
  GR->remove();
  GUI = {};
  const Armies& arms = game.CONFIG.arms;
  if (arms.list.empty()) return;

  GR = game.SCENES.get<svcDownPanel>().gr->add_group({.y = SAFE_Y + _H * 0.2, .name = "armies"});
  const double scale = _H * icon_share;
  double y = 0;
  for (int position = 1; position <= max_armies && arms.at_position(position); ++position) {
    const ArmyIcon drawn = draw_army_icon(GR, *arms.at_position(position), position == arms.select, y, scale);
    listen(drawn.icon, position);
    y += drawn.step;
    GUI.armies.push_back(drawn);
  }

  // The picture's own size times `scale` gives the portrait at the selected army's size, even when
  // the first army is not the selected one.
  const Size picture = GUI.armies.front().icon->size();
  const Size large_icon{picture.width * scale, picture.height * scale};
  GR->set_x(_W - large_icon.width * 0.65);
  if (const Army* army = arms.selected(); army && army->total_wounded > 0)
    draw_wounded(*army->total_wounded, large_icon);
  // An open pop-up is placed by the badge, so a new badge means a new pop-up.
  refresh_wounded();
}

void svcWorldArmy::select_army(int position) {
  Armies& arms = game.CONFIG.arms;
  if (position == arms.select || !arms.at_position(position)) return;
  arms.select = position;
  // Closed before the rebuild, as `refresh` would otherwise open the pop-up again for the newly
  // selected army.
  hide_wounded(true);
  refresh();
}

void svcWorldArmy::select_by_id(Id army) {
  const auto& armies = game.CONFIG.arms.list;
  const auto found = std::ranges::find(armies, army, &Army::id);
  // The list counts from 0 and positions from 1, so the army at index 2 is position 3.
  if (found != armies.end()) select_army(static_cast<int>(found - armies.begin()) + 1);
}

void svcWorldArmy::listen(const Handle<Image>& icon, int position) {
  icon->set_name(fmt::format("army_{}", position));
  // The flag belongs to one drawing of the icon: a tap on the selected army sends one request,
  // further taps do nothing, and the next `refresh` brings a new icon with a new flag.
  on_touch_down(icon, [this, position, asked = std::make_shared<bool>(false)] {
    if (!is_free()) return;
    if (position != game.CONFIG.arms.select) {
      game.sound.play({.file = "ui/army_icon.mp3"});
      select_army(position);
    } else if (!std::exchange(*asked, true)) {
      game.sound.click();
      game.sockets.client.getArmy();
    }
  });
}

void svcWorldArmy::count_down() {
  // Rebuilding inside the loop would replace `GUI.armies` while it is being walked, so a finished
  // clock is just noted. An army with 1 second left shows 0 now and causes the rebuild on the next
  // tick.
  bool has_run_out = false;
  for (int position = 1; const ArmyIcon& drawn : GUI.armies) {
    Army* army = game.CONFIG.arms.at_position(position++);
    if (!army || !drawn.time) continue;
    if (army->time > 0) {
      // Lowers the record itself, so a rebuild carries on from the same second.
      drawn.time.show(--*army->time);
    } else {
      has_run_out = true;
    }
  }
  if (has_run_out) refresh();
}

void svcWorldArmy::draw_wounded(Amount count, Size large_icon) {
  static constexpr auto face = "interface/army/old_wounded_normal.png";
  const auto badge = GUI.wounded = GR->add_image(face, {.x = large_icon.width * -0.15,
                                                        .y = large_icon.height * unselected_army_scale * 7.85,
                                                        .scale = _H * icon_share * 2.45,
                                                        .name = "wounded"});

  const auto beds = static_cast<double>(get_capacity(game.CONFIG.buildings, "hospital"));
  // The beds count with their bonuses here. A hospital filled exactly does not overflow and keeps
  // the yellow figure.
  const bool overflows = count > normalize_coef(game.CONFIG, beds, scaling::hospital_capacity);
  GUI.wounded_count = GR->add_text(ci_norm(count), {.size = _H * 0.021, .color = rgb(overflows ? 0xff9000 : 0xe8cc27)},
                                   {.x = badge->x() - badge->shown_width() * 0.19, .y = badge->y()});
  GUI.wounded_count->shrink_to_fit({.width = badge->shown_width() * 0.52});

  on_press(game, badge,
           {.action = [this] { popup_open_ ? hide_wounded() : show_wounded(); },
            .pressed_alpha = 1,
            .on_look = [badge](bool down) { badge->set_picture(down ? "interface/army/old_wounded_hit.png" : face); }});
}

void svcWorldArmy::show_wounded(bool no_anim) {
  if (!GUI.wounded) return hide_wounded();
  if (std::exchange(popup_open_, true)) return;

  // `popup_open_` is already false while an old pop-up slides away, so one may still be on screen
  // here.
  GR_WOUNDED->remove();
  const Point place = GR->position() + Point{GUI.wounded->x(), GUI.wounded->bounds().top - _H * 0.02};
  GR_WOUNDED = GR->parent()->emplace<HealingPopup>(
      {place.x, place.y}, game,
      HealingPopup::Options{[this] { return is_free(); }, [this](ItemId item) { choose_potion(item); }});
  // Below three armies there is no room for it, so it stands beside the last.
  const ArmyIcon& last = GUI.armies.back();
  if (GR_WOUNDED->bounds().top < GR->y() + last.icon->y() + last.step / 2) GR_WOUNDED->move_by(-last.step * 0.8, 0);
  // Puts the column in front, so the pop-up slides out from behind it.
  GR->to_front();
  if (no_anim) return;

  const double goal = GR_WOUNDED->x();
  GR_WOUNDED->move_by(GUI.wounded->shown_width() / 2, 0);
  GR_WOUNDED->set_alpha(0);
  GR_WOUNDED->tween({.time = slide_time, .x = goal, .alpha = 1});
}

void svcWorldArmy::hide_wounded(bool no_anim) {
  const bool was_open = std::exchange(popup_open_, false);
  if (no_anim) return GR_WOUNDED->remove();
  if (!was_open) return;

  // An opening slide may still be running and would pull against this one. The completion keeps
  // its own copy of the handle, so it removes this pop-up and not a later one stored in
  // `GR_WOUNDED`.
  GR_WOUNDED->cancel_tweens();
  GR_WOUNDED->tween({.time = slide_time,
                     .x = GR->x() + GUI.wounded->shown_width() / 2,
                     .alpha = 0,
                     .on_complete = [popup = GR_WOUNDED] { popup->remove(); }});
}

void svcWorldArmy::refresh_wounded() {
  if (!popup_open_) return;
  // Has to close first, because `show_wounded` returns at once while `popup_open_` is set.
  hide_wounded(true);
  show_wounded(true);
}

void svcWorldArmy::choose_potion(ItemId item) {
  if (game.CONFIG.items.items.of(item) > 0) return use_treatment(item, game.CONFIG.arms.select);
  show_store(game, svcStore::Tab::items);
  hide_wounded(true);
}

void svcWorldArmy::use_treatment(ItemId item, int position) {
  const Army* army = game.CONFIG.arms.at_position(position);
  if (!army || army->total_wounded.value_or(0) < 1) return;

  // The army is remembered by id, since its position may have changed when the answer comes. The
  // token from `healing_` travels with the callback and keeps `is_free` false, so taps on the
  // portraits are refused meanwhile.
  game.libARMY.heal_army(
      {army->id, item, [this, id = army->id, item, busy = healing_.hold()](std::optional<Amount> left) {
         // An army that has come home meanwhile has handed its wounded in.
         const Army* healed = game.CONFIG.arms.find(id);
         if (left && healed && !(healed->state && is_in_town(*healed->state)))
           return count_healed(id, item, *left, busy);
         refresh_wounded();
       }});
}

void svcWorldArmy::count_healed(Id army, ItemId item, Amount left, InputLock::Token busy) {
  const Amount before = game.CONFIG.arms.find(army)->total_wounded.value_or(0);
  // From 130 wounded down to 10 the step is 120 / 12 = 10, so the figure reads 120 after the first
  // tick and 10 after the twelfth.
  const Amount step = (before - left) / healing_steps;
  GR_WOUNDED->show_use(item, healing_steps * healing_step_time);
  scope.repeat(healing_step_time, healing_steps, [=, this](int tick) mutable {
    const Army* shown = game.CONFIG.arms.selected();
    // The badge shows the selected army, and `select_by_id` can change the selection during the
    // count, so the figure is left alone for another army.
    if (shown && shown->id == army) GUI.wounded_count->set_text(ci_norm(before - step * tick));
    if (tick < healing_steps) return;
    // Released before the records change, so the panel is free again for whatever follows from the
    // update.
    busy.release();
    game.libARMY.update_wounded({{army, left}});
  });
}

}  // namespace brisolt
