#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/time/easing.h"

namespace brisolt {

/// A count of repeats or passes that never runs out.
inline constexpr int endless = -1;

/// How often a second a scene's life moves: townsfolk on their ways, a turning gear, a flipbook's frames. Nobody
/// follows them frame by frame, and on the same beats they leave every other frame undrawn.
inline constexpr int life_steps_per_second = 30;

/// Where a tween takes a node, and how. Start values are taken when the delay is over.
struct Motion {
  Millis time = 500;  ///< Of one pass. With 0 the tween still completes on a later turn.
  Millis delay = 0;

  std::optional<double> x;
  std::optional<double> y;
  std::optional<Scale> scale;
  std::optional<double> scale_x;
  std::optional<double> scale_y;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> rotation;
  std::optional<double> alpha;
  bool relative = false;  ///< The goals above are added to the start values.

  /// How often a second the node moves; every frame with 0. For a slow drift that no eye follows closely, a few times a
  /// second spares drawing most frames.
  int steps_per_second = 0;
  Easing easing = Easing::linear;
  int passes = 1;
  bool reflect = false;  ///< Every second pass runs backwards.
  std::string tag;

  Action on_start;
  std::function<void(double)> on_step;  ///< Gets the eased share of the way, for what is no property of the node.
  Action on_complete;
  Action on_cancel;  ///< Runs for a `cancel`, not when the node or the scope goes.
};

class TweenState;

/// A weak handle: dropping it leaves the tween running, and a call after its end does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  bool running() const;
  void cancel() const;
  void pause() const;
  void resume() const;

 private:
  std::weak_ptr<TweenState> state_;
};

}  // namespace brisolt
