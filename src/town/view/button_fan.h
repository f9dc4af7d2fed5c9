#pragma once

#include <map>
#include <optional>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "town/rules/building_drawing.h"

namespace brisolt {

class ShadowedText;

/// The buttons of one building, spread over their base beside it. All but the collect button are hidden at first.
class ButtonFan final : public Component {
 public:
  struct Site {
    Handle<Group> parent;  ///< Its origin is the centre of the building's picture.
    int slot = 0;
    double fitted_height = 0;  ///< Of that picture.
    double scale_main = 1;
  };

  ButtonFan(Game& owner, const ButtonBase& base, const Site& site);

  /// Does nothing where the place is taken.
  void create_button(ButtonPlace place, const BuildingButton& record);
  Handle<Button> button(ButtonPlace place) const;
  /// Shown, they stand in their own places again.
  void set_shown(bool shown);
  /// Moves the shown buttons and their base beside the building, where the town's edge stops it short of them.
  void step_aside(Point by);
  /// Where the shown buttons lie on the screen: none while they are hidden.
  std::optional<Bounds> shown_bounds() const;
  /// Points at the base for a task.
  void add_hint(double scale);

 private:
  Point offset_of(ButtonPlace place, const BuildingButton& record) const;
  /// Named after the button with a "t": "build_6_t_up".
  Handle<ShadowedText> add_label(const Handle<Button>& button, const BuildingButton& record);
  void add_sparkle(const Handle<Button>& button);

  const Site site_;
  const double side_;  ///< 1 on the building's right, -1 on its left.
  const bool is_squat_screen_;
  const double scale_;
  Handle<Group> on_selection_;
  Handle<Image> base_;
  std::map<ButtonPlace, Handle<Button>> buttons_;
};

}  // namespace brisolt
