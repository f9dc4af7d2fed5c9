#pragma once

#include <map>
#include <memory>

#include "core/component.h"
#include "core/state/building.h"
#include "engine/scene/nodes_fwd.h"
#include "town/rules/building_drawing.h"
#include "town/view/timer_town.h"

namespace brisolt {

class ButtonFan;
class ShadowedText;

/// One building as the town shows it. It is drawn once, from the record of that moment, and takes its nodes with it.
class TownBuilding final : public Component {
 public:
  struct Site {
    Handle<Image> slot;  ///< The slot's picture, which gives the place and the size.
    Handle<Group> buildings;
    Handle<Group> signs;
    double scale_main = 1;
  };

  TownBuilding(Game& owner, const Building& record, const StateView& view, const Site& site);
  ~TownBuilding() override;

  /// Empty where the building has no such button now. It is named after the slot and the place: "build_6_up", and
  /// its label "build_6_t_up".
  Handle<Button> button(ButtonPlace place) const;
  /// The collect button shows in any case.
  void show_buttons(bool shown);
  /// Where its shown buttons lie on the screen, if they are shown.
  std::optional<Bounds> buttons_bounds() const;
  /// Until they are shown again.
  void step_buttons_aside(Point by);
  /// Its name steps out of sight while the buttons of a building, its own among them, lie on it, and comes back after.
  void make_way(const std::optional<Bounds>& buttons);
  void set_enlarged(bool enlarged);
  /// Only a building that is being built or upgraded takes the tint.
  void set_sepia(double intensity);
  /// For a farm or a guild: shows how far the crop has grown, and the collect button once it is ripe.
  void show_cycle(const Building& record);

  Handle<Group> gr;                  ///< Its origin is the slot's centre.
  Handle<Group> gr_btn;              ///< Likewise.
  Handle<Image> img;                 ///< Named after the slot: "build_6_img".
  std::unique_ptr<WorkTimer> timer;  ///< Null while no work runs.

 private:
  void draw_tap_zone(const StateView& view);
  void draw_animations(const StateView& view);
  void draw_level(const StateView& view, int level, double slot_width);
  void draw_name(const StateView& view, const std::string& kind, double slot_width);
  void clear_gear();
  void draw_order_hints(const StateView& view);

  const int slot_;
  const bool is_running_;
  const double scale_main_;
  Handle<Image> growth_;
  Handle<Image> name_plate_;
  Handle<ShadowedText> name_;
  std::unique_ptr<ButtonFan> buttons_;
};

}  // namespace brisolt
