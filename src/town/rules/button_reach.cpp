#include "town/rules/button_reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brisolt {
namespace {

Bounds moved(const Bounds& bounds, Point by) {
  return {bounds.left + by.x, bounds.top + by.y, bounds.right + by.x, bounds.bottom + by.y};
}

Bounds widened(const Bounds& bounds, double gap) {
  return {bounds.left - gap, bounds.top - gap, bounds.right + gap, bounds.bottom + gap};
}

double shared_area(const Bounds& a, const Bounds& b) {
  const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return across > 0 && down > 0 ? across * down : 0;
}

/// How much of the buttons lies out of sight: outside the room, or under something fixed.
double hidden_area(const Bounds& buttons, const Bounds& room, const std::vector<Bounds>& fixed) {
  double hidden = buttons.width() * buttons.height() - shared_area(buttons, room);
  for (const Bounds& control : fixed) hidden += shared_area(buttons, control);
  return hidden;
}

/// The moves on one axis at which an edge of the buttons meets an edge of the room or of something fixed, within the
/// town's reach. The shortest move that shows the buttons whole lies at one of them on each axis, or at 0.
std::vector<double> stops(double low, double high, double room_low, double room_high, double least, double most,
                          const std::vector<std::pair<double, double>>& fixed) {
  std::vector<double> found{0, room_low - low, room_high - high};
  for (const auto& [from, to] : fixed) {
    found.push_back(to - low);
    found.push_back(from - high);
  }
  for (double& stop : found) stop = std::clamp(stop, least, most);
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

struct Move {
  Point by;
  double hidden = 0;
};

/// The shortest move within `moves` that leaves the least of the buttons out of sight.
Move best_move(const Bounds& buttons, const Bounds& inside, const std::vector<Bounds>& fixed, const Bounds& moves,
               const std::vector<std::pair<double, double>>& across,
               const std::vector<std::pair<double, double>>& down) {
  Move best{.hidden = hidden_area(buttons, inside, fixed)};
  if (best.hidden <= 0) return best;
  for (const double x :
       stops(buttons.left, buttons.right, inside.left, inside.right, moves.left, moves.right, across)) {
    for (const double y :
         stops(buttons.top, buttons.bottom, inside.top, inside.bottom, moves.top, moves.bottom, down)) {
      const double hidden = hidden_area(moved(buttons, {x, y}), inside, fixed);
      const bool shorter = std::hypot(x, y) < std::hypot(best.by.x, best.by.y);
      if (hidden < best.hidden - 0.5 || (std::abs(hidden - best.hidden) <= 0.5 && shorter)) best = {{x, y}, hidden};
    }
  }
  return best;
}

}  // namespace

ButtonWay way_to_buttons(const Bounds& buttons, const ButtonRoom& room) {
  const Bounds inside = widened(room.room, -room.gap);
  std::vector<Bounds> fixed;
  std::vector<std::pair<double, double>> across, down;
  for (const Bounds& control : room.fixed) {
    // What lies wholly under the panels' bars is out of the room already.
    if (shared_area(widened(control, room.gap), inside) <= 0) continue;
    fixed.push_back(widened(control, room.gap));
    across.emplace_back(fixed.back().left, fixed.back().right);
    down.emplace_back(fixed.back().top, fixed.back().bottom);
  }

  const Move town = best_move(buttons, inside, fixed, room.moves, across, down);
  if (town.hidden <= 0) return {.town = town.by};
  // As if the town had no edges: the part of the way beyond them the buttons go by themselves.
  const double far = inside.width() + inside.height() + buttons.width() + buttons.height();
  const Move free = best_move(buttons, inside, fixed, {-far, -far, far, far}, across, down);
  if (free.hidden >= town.hidden - 0.5) return {.town = town.by};
  const Point within{std::clamp(free.by.x, room.moves.left, room.moves.right),
                     std::clamp(free.by.y, room.moves.top, room.moves.bottom)};
  return {.town = within, .buttons = free.by - within};
}

}  // namespace brisolt
