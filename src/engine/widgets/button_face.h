#pragma once

#include <algorithm>

// The measures of the game's one family of buttons, which the workshop paints and `Button` lays its label on: a domed
// body over a soft shadow, filling its picture, with a metal rim along the inside of the body's edge. What lies
// inside the rim is the face, on which a label or a sign stands, clear of the rim.

namespace brisolt::button_face {

/// The unit of a body of this size, in which its shadow and its rim are measured: a hundredth of its shorter side,
/// which stops growing at 150 pixels.
constexpr double unit(double width, double height) { return std::min({width, height, 150.0}) / 100; }

/// From the picture's edge to the body, room for the shadow under it, in units.
inline constexpr double shadow_units = 5;
/// The breadth of the rim, in units.
inline constexpr double rim_units = 6;
/// How far a label keeps from the rim on each side, as a share of the face's height: about the height of its capitals.
inline constexpr double label_clearance = 0.25;

/// From each edge of the body's box to its face, in the box's pixels.
constexpr double face_margin(double width, double height) { return (shadow_units + rim_units) * unit(width, height); }

/// A picture whose body does not fill it: the title screen's button has a gilt finial at either end.
struct Surround {
  double x = 0;  ///< Left and right, in the picture's pixels.
  double y = 0;  ///< Top and bottom.
};
inline constexpr Surround title_finials{44, 4};

/// The room for a label on the face of a body in a picture of this size, in the picture's pixels.
struct Room {
  double width = 0;
  double height = 0;
};
constexpr Room label_room(double width, double height, Surround surround = {}) {
  const double body_width = width - 2 * surround.x, body_height = height - 2 * surround.y;
  const double margin = face_margin(body_width, body_height);
  const double face_height = std::max(body_height - 2 * margin, 0.0);
  return {std::max(body_width - 2 * margin - 2 * label_clearance * face_height, 0.0), face_height};
}

}  // namespace brisolt::button_face
