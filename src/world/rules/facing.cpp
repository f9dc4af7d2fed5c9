#include "world/rules/facing.h"

#include <numbers>

namespace brisolt {
namespace {

constexpr int step = 30;
constexpr int full_turn = 360;

/// The first direction from `first` on that lies within half a step. Without one the figure faces up.
Facing nearest_direction(double heading, int first, double tilt_share) {
  for (int direction = first; direction < full_turn; direction += step) {
    if (std::abs(heading - direction) > step / 2.0) continue;
    const bool is_left = direction > full_turn / 2;
    return {heading, is_left ? full_turn - direction : direction, is_left ? -1 : 1, (heading - direction) * tilt_share};
  }
  return {.heading = heading};
}

}  // namespace

double get_angle_army(Point direction) {
  if (direction == Point{}) return 0;
  return std::fmod(std::atan2(direction.x, -direction.y) * 180 / std::numbers::pi + full_turn, full_turn);
}

Facing army_facing(double heading) { return nearest_direction(heading, 0, 0.5); }

Facing rebel_facing(double heading) { return nearest_direction(heading, step, 1); }

Facing caravan_facing(double heading) { return nearest_direction(heading, 0, 1); }

}  // namespace brisolt
