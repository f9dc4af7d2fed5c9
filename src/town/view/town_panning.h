#pragma once

#include <functional>
#include <optional>

#include "core/component.h"
#include "engine/input/events.h"
#include "engine/scene/nodes_fwd.h"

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
  /// Where the map comes to rest when centred on the point.
  Point goal_of(Point point) const;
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

  const Options options_;
  const Point lowest_;  ///< The map's position when its bottom right corner shows.
  std::optional<Grip> grip_;
  bool dragged_ = false;
  int scrolls_ = 0;  ///< That are under way.
};

}  // namespace brisolt
