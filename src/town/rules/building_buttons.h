#pragma once

#include <string_view>

#include "town/rules/building_drawing.h"

// The button records that the drawing tables are made of.

namespace brisolt::building_buttons {

using Placed = BuildingButtons::value_type;

/// The base of every building, in screen widths to the right of it.
inline constexpr double base_distance = 0.25;
/// Pixels of the base's and the buttons' pictures per unit of the size that their scales apply to.
inline constexpr double resolution = 2;

Placed info();
Placed update();
Placed recruiting();
Placed parameters();
Placed producing();
Placed guild();
Placed tasks();
Placed events();
Placed trade();
Placed tavern();
Placed demolish();
Placed collect_units();
/// For a workshop, whose button has no pressed look.
Placed collect_material(std::string_view picture);
Placed collect_crop(std::string_view picture);
Placed collect_guild();

}  // namespace brisolt::building_buttons
