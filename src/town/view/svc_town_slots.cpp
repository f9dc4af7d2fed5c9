// The town's slots and what stands on them.

#include <cmath>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/state/settings.h"
#include "data/db_tasks.h"
#include "economy/rewards/lib_logs.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/text.h"
#include "panels/svc_down_panel.h"
#include "town/rules/building_kinds.h"
#include "town/rules/creation_list.h"
#include "town/rules/town_places.h"
#include "town/rules/town_regulation.h"
#include "town/view/rising_gains.h"
#include "town/view/svc_town.h"
#include "town/view/svc_town_bufs.h"
#include "town/view/town_panning.h"
#include "town/windows/svc_create_build.h"
#include "ui/kit/task_ring.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// Of the move that brings a selected building's buttons into sight.
constexpr Millis buttons_scroll_time = 300;

// The point lies half the picture's shown height above the group's origin, in the coordinates of
// the layer that holds the group.
Point top_of(const TownBuilding& building) {
  return building.gr->position() - Point{0, building.img->shown_height() / 2};
}

// The target is the name of whatever stands on the slot at the time of the call. A slot without a
// building's record is left out of the log.
void report_collection(Game& game, int slot, const std::string& resource, Amount count) {
  const Building* building = game.CONFIG.buildings.at_slot(slot);
  if (!building) return;
  game.LOG.dispatch(
      {.action = "build", .result = "collect", .target = building->name, .resource = resource, .count = count});
}

}  // namespace

// Redraws one slot, or all of them when none is given. An unknown slot ends the call. A slot
// without a drawn building only leaves a note and goes on, since that is also how a slot looks
// just before its first building is drawn.
void svcTown::refresh(std::optional<int> slot) {
  if (!showed()) return;
  if (slot && !SLOTS.contains(*slot)) return logging::warning("ОШИБКА - Данный слот не существует: {}", *slot);
  if (slot && !BUILDS.contains(*slot)) logging::info("ОШИБКА - Данное здание не существует: {}", *slot);

  for (int number = 1; number <= town_slot_count; ++number) {
    // A change to the castle can open other slots, so a refresh of the castle's slot also redraws
    // each slot without a drawn building. A refresh of any other slot touches that one alone.
    const bool may_have_opened = slot == castle_slot_number && !BUILDS.contains(number);
    if (slot && number != slot && !may_have_opened) continue;
    // The slot comes first: draw_build takes its place and size from the new slot picture, and
    // hides it.
    draw_slot(number);
    draw_build(number);
  }
  // Redrawn buildings have new groups in the layers, so the order of depth is set anew.
  check_layer();
  game.townBufs.refresh();
}

// The old entry leaves SLOTS together with its nodes. If the slot has no reference row, no new
// entry is made, and draw_build then finds no site and draws nothing.
void svcTown::draw_slot(int slot) {
  if (const auto old = SLOTS.extract(slot)) {
    old.mapped().img->remove();
    old.mapped().fire->remove();
    old.mapped().number->remove();
  }
  const SlotRow* row = game.REFERENCE.slots.get(slot);
  if (!row) return;

  // The place is used without a check, so each slot that has a reference row needs a place as
  // well.
  const SlotPlace& place = *find_slot_place(slot);
  const Point at = get_pos_xy(place.pos);
  // A slot that takes only what is never built by hand, as the market's, offers nothing to tap for.
  const bool is_open =
      is_slot_open(*row, game.CONFIG.buildings) && !creation_list(game.CONFIG.buildings, game.REFERENCE, slot).empty();
  DrawnSlot& drawn = SLOTS[slot];
  drawn.img = slots_layer_->add_image(slot_picture(place.slot, is_open),
                                      {.x = at.x,
                                       .y = at.y,
                                       .scale = slot_picture_scale(row->category, row->id) * scale_main,
                                       .name = fmt::format("slot_{}", slot)});
  if (game.settings.show_numeric_slot) {
    drawn.number = slots_layer_->add_text(std::to_string(slot), {.size = _H * 0.03, .color = white},
                                          {.x = at.x, .y = at.y, .name = fmt::format("slot_number_{}", slot)});
  }
  // A closed slot keeps its picture, and its number if numbers are on, but gets neither a tap nor
  // a ring.
  if (!is_open) return;

  on_map_tap(drawn.img, [this, slot] {
    game.sound.play({.file = "ui/scroll.mp3"});
    game.SCENES.show(&svcCreateBuild::show_wnd, slot);
  });
  // The castle must be above the slot's minimum level, not just at it: with a min_level of 3 the
  // ring waits for level 4.
  if (castle_level(game.CONFIG.buildings) > row->min_level && is_hinted(slot)) {
    // The ring is wider than it is high: a picture 200 wide gives scales of 0.5 across and 0.3
    // down.
    const double width = drawn.img->shown_width();
    drawn.fire = add_task_ring(
        game, slots_layer_,
        {.x = at.x, .y = at.y - drawn.img->shown_height() * 0.05, .scale = {width * 0.0025, width * 0.0015}});
  }
}

/// Whether the special task in hand asks for a building that the slot is free for.
bool svcTown::is_hinted(int slot) const {
  const std::string& id = game.SCENES.get<svcDownPanel>().active_task.id;
  // The lookup covers special tasks alone, so an active task of another kind hints at no slot.
  const TaskDefinition* task = TASKS().special.get(id);
  if (!task || std::ranges::count(task->slots, slot) == 0 || game.CONFIG.buildings.at_slot(slot)) return false;
  // The task must also be held and unfinished: with a step of 2, a p of 1 still hints and a p of 2
  // does not.
  return std::ranges::any_of(game.CONFIG.tasks.special.task_list,
                             [&](const SpecialTask& held) { return held.id == id && held.p < task->step; });
}

// The old building goes first, and its destructor takes its groups off the layers, so the slot is
// clear even when nothing new is drawn. Drawing needs a drawn slot, a record, a drawing for its
// name and a view for its state and level.
void svcTown::draw_build(int slot) {
  BUILDS.erase(slot);
  const DrawnSlot* site = SLOTS.get(slot);
  const Building* record = game.CONFIG.buildings.at_slot(slot);
  const BuildingDrawing* table = site && record ? find_building_drawing(record->name) : nullptr;
  const StateView* view = table ? table->view(record->state, record->level) : nullptr;
  if (!view) return;

  // The slot's picture is hidden and not removed, because the building still reads its place and
  // size from it.
  site->img->set_visible(false);
  BUILDS.try_emplace(slot, game, *record, *view,
                     TownBuilding::Site{site->img, buildings_layer_, signs_layer_, scale_main});
}

// A building covers those further up the map, and the selected one covers all; its buttons lie above everything.
void svcTown::check_layer() {
  std::vector<int> slots;
  for (const auto& [slot, building] : BUILDS) slots.push_back(slot);
  // False sorts before true, so the selected slot comes last whatever its y: buildings at y 100
  // and 250 and a selected one at 50 end up as 100, 250, 50.
  std::ranges::stable_sort(slots, {},
                           [&](int slot) { return std::pair(slot == active_slot, BUILDS.at(slot).gr->y()); });

  // Each to_front covers the buildings handled before, so the list's order becomes the order of
  // depth. The button group is put into its layer before it is moved to the front there.
  for (const int slot : slots) {
    TownBuilding& building = BUILDS.at(slot);
    building.set_enlarged(slot == active_slot);
    (slot == active_slot ? chosen_layer_ : signs_layer_)->insert(building.gr_btn);
    building.gr->to_front();
    building.gr_btn->to_front();
  }
}

// Slot 0 means that nothing is selected. Clearing an empty selection does nothing, while selecting
// the same slot again goes through every step, the sound included.
void svcTown::select_slot(int slot) {
  if (!showed() || (slot == 0 && active_slot == 0)) return;
  active_slot = slot;
  for (auto& [number, building] : BUILDS) building.show_buttons(number == slot);
  // Buttons that open beyond the screen's edges or under the panels come into sight whole: the town moves just so far,
  // or goes on to where a scroll under way takes it, shifted as far.
  TownBuilding* chosen = BUILDS.get(slot);
  // The buttons were shown just above, as only shown buttons have bounds to measure.
  if (chosen && chosen->buttons_bounds()) {
    const Point from = panning_->destination();
    const ButtonWay way = way_to_buttons(from);
    chosen->step_buttons_aside(way.buttons);
    // A shift shorter than one unit starts no scroll: 0.6 both across and down is about 0.85, and
    // the town stays.
    if (std::hypot(way.town.x, way.town.y) >= 1) panning_->move_to(from + way.town, buttons_scroll_time);
  }
  // The bounds are read again, since the buttons may have stepped aside. With none, make_way
  // brings back the names hidden before.
  const std::optional<Bounds> fan = chosen ? chosen->buttons_bounds() : std::nullopt;
  for (auto& [number, building] : BUILDS) building.make_way(fan);
  play_sound(slot, BuildingSound::select);
  check_layer();
}

// Stays silent unless the slot has a drawn building whose drawing lists at least one file for the
// purpose.
void svcTown::play_sound(int slot, BuildingSound purpose) {
  const Building* record = BUILDS.contains(slot) ? game.CONFIG.buildings.at_slot(slot) : nullptr;
  const BuildingDrawing* table = record ? find_building_drawing(record->name) : nullptr;
  if (!table) return;
  const auto files = table->sounds.find(purpose);
  if (files == table->sounds.end() || files->second.empty()) return;
  game.sound.play({.file = game.engine.random.pick(files->second)});
}

// Only a drawn building lets gains rise, but the log entry depends on the record alone. Amounts of
// zero or less are not logged.
void svcTown::anim_res(int slot, const Resources& gains) {
  if (const TownBuilding* building = BUILDS.get(slot)) gains_->show_resources(top_of(*building), gains);
  for (const auto& [resource, amount] : gains) {
    if (amount > 0) report_collection(game, slot, resource, amount);
  }
}

// Without a unit nothing rises, yet the collection is still reported with its count.
void svcTown::anim_unit(int slot, std::optional<UnitId> unit, Amount count) {
  const TownBuilding* building = BUILDS.get(slot);
  if (building && unit) gains_->show_units(top_of(*building), *unit, count);
  report_collection(game, slot, unit ? std::to_string(*unit) : "", count);
}

// Even ticks tint and odd ticks clear, which makes the buildings under work blink. The others
// ignore the call in set_sepia.
void svcTown::anim_build_upgrade(int tick) {
  for (auto& [slot, building] : BUILDS) building.set_sepia(tick % 2 == 0 ? 0.8 : 0);
}

// The record is looked up anew each time, because a TownBuilding keeps no copy of it and
// show_cycle needs the current timeActive.
void svcTown::automation_upgrade() {
  for (auto& [slot, building] : BUILDS) {
    if (const Building* record = game.CONFIG.buildings.at_slot(slot)) building.show_cycle(*record);
  }
}

}  // namespace brisolt
