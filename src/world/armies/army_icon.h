#pragma once

#include "engine/scene/nodes_fwd.h"
#include "ui/kit/time_plate.h"

namespace brisolt {

struct Army;

/// One army in the panel: its portrait, with the signs of its state and its load and the time that it has left.
struct ArmyIcon {
  Handle<Image> icon;
  TimePlate time;   ///< Only while it counts down.
  double step = 0;  ///< How much lower the next army stands.
};

/// Which signs tell the states apart: the older panel knows fewer, and shows the rest as in progress.
enum class StateSigns : bool { full, older };

struct ArmyIconStyle {
  StateSigns signs = StateSigns::full;
  double time_drop = 0;  ///< How much lower than right below the portrait the count-down stands.
};

/// `scale` is that of the selected army's portrait; the others are drawn smaller.
ArmyIcon draw_army_icon(const Handle<Group>& column, const Army& army, bool selected, double y, double scale,
                        ArmyIconStyle style = {});

inline constexpr double unselected_army_scale = 0.8;

}  // namespace brisolt
