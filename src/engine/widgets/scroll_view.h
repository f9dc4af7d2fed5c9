#pragma once

#include <functional>
#include <optional>

#include "engine/scene/group.h"

namespace brisolt {

/// A window onto a larger group, moved by dragging, momentum and the wheel. It is anchored like a picture.
class ScrollView : public Group {
 public:
  enum class Direction { up, down, left, right };  ///< The way the content travels.

  struct Event {
    enum class Phase { began, moved, ended, stopped, limit };
    Phase phase = Phase::began;
    std::optional<Direction> direction;
  };

  struct Options {
    Size size;
    Size scroll_size;  ///< The least extent of the content; children that reach further extend it.
    bool horizontal = false;
    bool vertical = true;
    double friction = 0.972;  ///< The share of its speed that the content keeps over 1/60 s.
    bool bounce = true;
    Color background = transparent;
    std::function<void(const Event&)> on_scroll;
  };

  ScrollView();
  ScrollView(Stage& stage, Options options);

  /// Where the rows go. Its origin is the view's top left corner while nothing is scrolled.
  Handle<Group> content() const;

  Size scroll_size() const;
  void set_scroll_size(Size size);
  void set_locked(bool locked);

  /// The position of the content: 0 at the start of a list, negative further on.
  Point content_position() const;
  /// With a `time` of 0 it is there at once. The position is held inside the limits.
  void scroll_to(Point position, Millis time = 0, Action on_complete = {});
  void scroll_to_end(Millis time = 0, Action on_complete = {});

  /// Takes over a touch that began on a child, without a jump. The view does so by itself when a finger that a child
  /// holds has travelled along its axis; the child then gets no further event but `Touch::phase` cancelled.
  void take_over(const Touch& touch);
};

}  // namespace brisolt
