#pragma once

#include <functional>
#include <optional>

#include "engine/input/control.h"
#include "engine/widgets/scroll_axis.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/speedometer.h"

namespace brisolt {

/// A window onto a larger group, moved by dragging, momentum and the wheel. It is anchored like a picture.
class ScrollView : public Control {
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
    bool scroll_bars = true;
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

  /// Takes over a touch that began on a child, without a jump. The view does so by itself once such a finger has
  /// travelled along its axis, unless the child has called `set_keeps_drag`. The child that held the finger then gets
  /// one last event, cancelled and marked `Touch::taken_over`, on which it must look released and must not act.
  void take_over(const Touch& touch);

 private:
  struct Grip {
    int finger = 0;
    Point last;  ///< In the view's own coordinates.
    bool dragging = false;
    Speedometer speedometer;
  };

  void handle_touch(const Touch& touch) override;
  bool intercepts(const Touch& touch) const override;
  bool handle_wheel(double notches) override;
  void on_resized() override;

  bool pulls(const Touch& touch) const;
  bool flies() const;
  void grip(const Touch& touch);
  void start_drag(const Touch& touch);
  void drag(const Touch& touch);
  void let_go(const Touch& touch);

  void coast();
  void settle();
  bool at_rest() const;
  void halt();
  /// Fits the axes to the view's size and the content's present extent.
  void update_ranges();
  void glide(Point goal, Millis time, Easing easing, Action on_complete);
  Point limited(Point position) const;
  void jump(Point position);
  void show_position();
  void follow_motion(Point thrust);
  void report(Event::Phase phase) const;

  Options options_;
  Handle<Rect> background_;
  Handle<Group> content_;
  ScrollAxis across_;
  ScrollAxis down_;
  ScrollBar bottom_bar_;
  ScrollBar side_bar_;
  std::optional<Grip> grip_;
  std::optional<Direction> direction_;
  Timer coasting_;
  Tween gliding_;
  Point glide_goal_;
  bool at_limit_ = false;
  bool locked_ = false;
};

}  // namespace brisolt
