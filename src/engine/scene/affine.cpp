/*
 * Builds, applies, combines and inverts the maps by which boxes and points pass from one system of
 * coordinates to another. Only the two axes carry scale and turn; the origin is added last.
 */
#include "engine/scene/affine.h"

#include "engine/scene/boxes.h"

namespace brisolt {

Affine Affine::between(const Bounds& from, const Bounds& to) {
  const double across = to.width() / from.width();
  const double down = to.height() / from.height();
  return {{across, 0}, {0, down}, {to.left - from.left * across, to.top - from.top * down}};
}

Bounds Affine::operator()(const Bounds& box) const {
  // Infinite edges times a zero axis part would give NaN, so the empty box is passed through
  // untouched.
  if (is_nowhere(box)) return nowhere;
  // A negative factor swaps the edges: scale -2 takes 1 and 3 to -2 and -6, and `minmax` puts -6
  // first.
  const auto [left_x, right_x] = std::minmax({x_axis.x * box.left, x_axis.x * box.right});
  const auto [left_y, right_y] = std::minmax({y_axis.x * box.top, y_axis.x * box.bottom});
  const auto [top_x, bottom_x] = std::minmax({x_axis.y * box.left, x_axis.y * box.right});
  const auto [top_y, bottom_y] = std::minmax({y_axis.y * box.top, y_axis.y * box.bottom});
  return {origin.x + left_x + left_y, origin.y + top_x + top_y, origin.x + right_x + right_y,
          origin.y + bottom_x + bottom_y};
}

Affine Affine::operator*(const Affine& inner) const {
  return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
          (*this)(inner.origin)};
}

std::optional<Affine> Affine::inverse() const {
  const double determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (!std::isnormal(determinant)) return {};
  Affine back{Point{y_axis.y, -x_axis.y} / determinant, Point{-y_axis.x, x_axis.x} / determinant, {}};
  // `back` still has a zero origin here, so this call only scales and turns.
  back.origin = back(origin) * -1;
  return back;
}

Scale Affine::stretch() const {
  if (upright()) return {std::abs(x_axis.x), std::abs(y_axis.y)};
  return {distance({}, x_axis), distance({}, y_axis)};
}

}  // namespace brisolt
