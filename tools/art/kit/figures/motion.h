#pragma once

#include "art/kit/figures/model.h"

namespace brisolt::art::figures {

enum class Action {
  idle,
  walk,
  work,  ///< People swing their tool; beasts graze.
  fight,
};

/// A moment of a looping action.
struct Motion {
  Action action = Action::idle;
  double phase = 0;  ///< The loop takes from 0 to 1.

  /// Swings from -1 to 1, `times` in a loop.
  double wave(double offset = 0, int times = 1) const { return std::sin((phase * times + offset) * tau); }
  /// Sinks slowly to -1 as a blow is wound up, leaps to 1 as it lands, and eases back. 0 unless fighting or working.
  double blow() const {
    if (action != Action::fight && action != Action::work) return 0;
    const double t = phase - std::floor(phase);
    return -smoothstep(0, 0.4, t) + 2 * smoothstep(0.42, 0.62, t) - smoothstep(0.68, 1, t);
  }
  /// How far a walking leg swings forward. 0 unless walking.
  double stride(double offset = 0) const { return action == Action::walk ? wave(offset) : 0; }
  /// How far that leg is lifted as it comes forward, from 0 to 1.
  double lift(double offset = 0) const { return std::max(0.0, stride(offset + 0.25)); }
};

/// The direction of a limb that hangs down at angle 0 and points ahead at a quarter turn.
inline Vec swung(double angle) { return {0, std::sin(angle), -std::cos(angle)}; }

}  // namespace brisolt::art::figures
