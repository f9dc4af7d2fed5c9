#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/handle.h"

namespace brisolt {

/// How far a finger may stray, in content units, before it is a drag and no longer a tap.
inline constexpr double touch_slop = 24;

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
  TouchPhase phase = TouchPhase::began;
  int finger = 0;
  Point position;   ///< On the screen, in content units.
  Point start;      ///< Where this finger came down.
  Handle<> target;  ///< The node whose listener is running.
  /// Set on the cancelled event that a node gets when its finger is taken away, as by a scroll view. A press must then
  /// look released and must not act.
  bool taken_over = false;

  bool is_over() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
  Point travel() const { return position - start; }
};

/// A touch that ended close to where it began. It travels on its own, after that touch's last event.
struct Tap {
  Point position;
  int count = 1;  ///< 2 for the second of a double tap.
  Handle<> target;
};

/// A listener returns true to consume the event. Otherwise it goes on, front to back; a group hears what none of its
/// children has consumed. A listener that takes the finger's focus has consumed the event too.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(const Tap&)>;

enum class Key {
  back,
  menu,
  volume_up,
  volume_down,
  // The rest edit text.
  enter,
  backspace,
  erase,
  left,
  right,
  up,
  down,
  home,
  end,
  select_all,
  copy,
  cut,
  paste,
};

struct KeyEvent {
  Key key = Key::back;
  bool down = true;
  bool shift = false;
};

enum class SystemEvent { start, suspend, resume, exit, open };

}  // namespace brisolt
