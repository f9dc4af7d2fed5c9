#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace brisolt {

/// How the arrow that points home stands on the screen.
struct HomeArrow {
  Point place;
  double rotation = 0;    ///< Of the arrow with its label, which is never upside down.
  bool reversed = false;  ///< The picture, which points right, is turned about beneath the label.
  std::string label;
};

/// The arrow sits where the line from the view's `centre` to the `castle` leaves the `frame`, all on the screen. There
/// is none while the castle is within half a cell of the frame.
std::optional<HomeArrow> home_arrow(const Bounds& frame, Point centre, Point castle);

/// A thousand screen units are a kilometre.
std::string distance_label(double screen_units);

}  // namespace brisolt
