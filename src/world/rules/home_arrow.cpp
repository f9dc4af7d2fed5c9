/*
 * Finds where the pointer to a distant castle sits, how it is turned and what distance it shows. A
 * castle near the frame ends the work early; otherwise the line to it is cut at the frame's edge.
 */
#include "world/rules/home_arrow.h"

#include <fmt/format.h>

#include "core/helpers/lines.h"
#include "world/rules/area.h"

namespace brisolt {
namespace {

bool is_near(const Bounds& frame, Point point) {
  constexpr Size margin{AREA.width / 2.0, AREA.height / 2.0};
  return point.x > frame.left - margin.width && point.x < frame.right + margin.width &&
         point.y > frame.top - margin.height && point.y < frame.bottom + margin.height;
}

/// The share of the way from `from` to `to` that lies between `low` and `high`.
double share_inside(double from, double to, double low, double high) {
  return to < low || to > high ? (std::clamp(to, low, high) - from) / (to - from) : 1;
}

Point crossing(const Bounds& frame, Point inside, Point outside) {
  // The side reached first has the smaller share. In a frame from (0, 0) to (1000, 600), going
  // from (500, 300) to (2500, 700) gives 0.25 and 0.75, so the point is (1000, 400). `inside` must
  // lie within the frame.
  const double share = std::min(share_inside(inside.x, outside.x, frame.left, frame.right),
                                share_inside(inside.y, outside.y, frame.top, frame.bottom));
  return inside + (outside - inside) * share;
}

}  // namespace

std::optional<HomeArrow> home_arrow(const Bounds& frame, Point centre, Point castle) {
  if (is_near(frame, castle)) return {};
  const Point place = crossing(frame, centre, castle);
  const double bearing = get_angle(centre, castle);
  // A bearing of 270 is turned by 360 and so stays upright, where taking 90 off would leave the
  // label upside down.
  const bool reversed = bearing > 180;
  return HomeArrow{.place = {std::floor(place.x), std::floor(place.y)},
                   .rotation = bearing + (reversed ? 90 : -90),
                   .reversed = reversed,
                   .label = distance_label(distance(centre, castle))};
}

std::string distance_label(double screen_units) {
  // Cuts down to tenths, and from 10 km to whole numbers: 1250 gives 1.2 km, 12345 gives 12 km.
  const double kilometres = std::floor(screen_units / 100) / 10;
  return fmt::format("{:g} km", kilometres < 10 ? kilometres : std::floor(kilometres));
}

}  // namespace brisolt
