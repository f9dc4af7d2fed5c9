#pragma once

#include <memory>
#include <optional>

#include "core/screen.h"
#include "core/state/table.h"
#include "town/rules/button_reach.h"
#include "town/rules/town_space.h"
#include "town/view/town_building.h"

namespace brisolt {

class RisingGains;
class TownPanning;

/// The town: a picture three screens wide that the player drags about, with its slots, buildings and life.
/// While it is closed, its functions draw and play nothing.
class svcTown final : public Screen {
 public:
  static constexpr Scene key = Scene::TOWN;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  struct Teleport {
    int id = 0;       ///< The slot.
    Millis time = 0;  ///< 0 jumps.
    Action event;     ///< Runs on arrival, unless the town closes first.
  };
  struct DrawnSlot {
    Handle<Image> img;  ///< It stays in place, hidden, under a building.
    Handle<Sprite> fire;
    Handle<Text> number;  ///< Only for developers.
  };

  explicit svcTown(Game& owner);
  ~svcTown() override;

  void show(const Params& params);
  /// Redraws one slot with its building, or all of them.
  void refresh(std::optional<int> slot = {});
  /// 0 clears the selection.
  void select_slot(int slot);
  /// Scrolls the slot as near to the middle of the screen as the picture's edges allow.
  void teleport_town(const Teleport& teleport);
  /// Scrolls to the slot, selects it, and goes on.
  void visit_slot(int slot, Action then = {});

  void play_sound(int slot, BuildingSound purpose);
  /// Starts the town's ambience afresh.
  void bg_music();

  /// These report what was collected at the slot to the tasks, and let it rise from the building.
  void anim_res(int slot, const Resources& gains);
  void anim_unit(int slot, std::optional<UnitId> unit, Amount count);

  /// A point of the design space in the coordinates of the map and of each of its layers.
  Point get_pos_xy(TownPoint point) const { return Point{point.x, point.y} * scale_main; }
  /// Makes a node of the map answer to taps, while `order_click` allows it. A drag that begins on it still pans.
  void on_map_tap(const Handle<>& node, Action action);

  const double size_main;   ///< The side of the town picture.
  const double scale_main;  ///< Content units per design unit.

  int active_slot = 0;
  /// Locks for the tutorial: while held, the map cannot be dragged, or nothing on it tapped but buildings' buttons.
  InputLock order_moved{session()};
  InputLock order_click{session()};

  /// The map, which moves as the player drags, and its layers from the back to the front.
  Handle<Group> GR_MAIN;
  Handle<Group> GR_GROUND;      ///< Under the walls: the ship, townsfolk, the parade, low decorations.
  Handle<Group> GR_FOREGROUND;  ///< Over the buildings: the other decorations.
  Handle<Group> GR_UPPER;       ///< Townsfolk on the walls and before the buildings.

  struct {
    Handle<Image> main;
    Handle<Image> parade;
  } GUI;
  Table<int, DrawnSlot> SLOTS;
  Table<int, TownBuilding> BUILDS;

 private:
  void hide() override;

  void draw_map();
  void draw_parade_button();
  void start_life();
  void start_timers();
  void raise_panels();
  void await_tutorial();

  void draw_slot(int slot);
  void draw_build(int slot);
  bool is_hinted(int slot) const;
  /// How far the map must move from that position for the selected building's buttons to show whole: on the screen,
  /// between the panels' bars and clear of what the panels and the town put over it at the sides.
  ButtonWay way_to_buttons(Point position) const;
  /// The screen between the panels' bars, within the safe area.
  Bounds open_room() const;
  void check_layer();
  void anim_build_upgrade(int tick);
  void automation_upgrade();

  Handle<Group> slots_layer_;
  Handle<Group> buildings_layer_;
  Handle<Group> signs_layer_;  ///< Names, timers and buttons, which nothing of the town covers.
  /// The selected building's names and buttons, above the gains that rise from the buildings.
  Handle<Group> chosen_layer_;
  std::unique_ptr<TownPanning> panning_;
  std::unique_ptr<RisingGains> gains_;
  Timer TIMER_START_TUT;
};

}  // namespace brisolt
