#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/component.h"
#include "engine/input/events.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/tween.h"

namespace brisolt {

/// Moves the town's map under a finger or to a given point, and keeps its edges off the screen.
class TownPanning final : public Component {
 public:
  struct Options {
    Handle<Group> map;
    double size = 0;  ///< Of the square map.
    std::function<bool()> may_drag;
    Action on_grab;
  };

  TownPanning(Game& owner, Options options);

  /// The point is in the map's coordinates. A time of 0 jumps; while the map scrolls, it cannot be dragged.
  void center_on(Point point, Millis time, Action on_arrival);
  /// Scrolls the map to that position, or as near as its edges allow. A scroll takes over from the one under way,
  /// whose arrival then comes with its own.
  void move_to(Point position, Millis time, Action on_arrival = {});
  /// Where the map comes to rest when centred on the point.
  Point goal_of(Point point) const;
  /// Where the map stands, or comes to rest from the scroll under way.
  Point destination() const;
  /// How far the map may move from that position before an edge of it comes into sight: `left` and `top` the most
  /// towards the left and the top, `right` and `bottom` the most the other way.
  Bounds moves_from(Point position) const;
  /// Whether the latest touch went too far to be a tap.
  bool was_dragged() const { return dragged_; }

 private:
  struct Grip {
    int finger = 0;
    Point start;
    Point last;  ///< On each axis, where the finger was when the map last followed it.
  };

  void touch(const Touch& touch);
  void follow(Point finger);
  Point clamped(Point position) const;

  const Options options_;
  const Point lowest_;  ///< The map's position when its bottom right corner shows.
  std::optional<Grip> grip_;
  bool dragged_ = false;
  Tween scroll_;
  Point destination_;             ///< Of the scroll under way.
  std::vector<Action> arrivals_;  ///< Of the scroll under way, and of those that it took over from.
};

}  // namespace brisolt
