#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/input/events.h"
#include "world/view/camera.h"

namespace brisolt {

/// Lets one finger drag a camera's map and two zoom it. The gesture ends when any of its fingers lifts.
class MapGesture {
 public:
  struct Ending {
    bool zoomed = false;
    std::optional<Point> tap;  ///< Where the finger lifted, if it was alone and hardly moved.
  };

  struct Setup {
    Handle<> surface;  ///< Takes every touch and tap that reaches it.
    double tap_slop = touch_slop;
    std::function<bool()> enabled;
    std::function<void(Point on_screen)> on_finger;  ///< For each finger that comes down.
    Action on_move;
    std::function<void(const Ending&)> on_end;
  };

  MapGesture(Camera& camera, Setup setup);
  MapGesture(const MapGesture&) = delete;
  MapGesture& operator=(const MapGesture&) = delete;

  /// Whether the running gesture, or else the last one, has had a second finger.
  bool is_multi() const { return is_multi_; }

 private:
  struct Pinch {
    int other_finger = 0;  ///< Besides the first.
    double span = 0;       ///< Between the two, when it began.
  };

  void touch(const Touch& touch);
  void begin(const Touch& touch);
  void begin_pinch(const Touch& touch);
  void move(const Touch& touch);
  void end(const Touch& touch);

  Camera& camera_;
  Setup setup_;
  std::map<int, Point> fingers_;
  int first_finger_ = 0;
  Camera::Shot grip_;  ///< What was under the first finger, or between the two, when they came down.
  std::optional<Pinch> pinch_;
  bool is_multi_ = false;
  bool is_zoom_ = false;
};

}  // namespace brisolt
