#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt::drive {

/// A control that a finger reaches through less room than a fingertip on one axis or both.
struct CrampedControl {
  std::string name;  ///< Its own, its picture's or its text, and those of the groups around it.
  Bounds area;       ///< Where a finger reaches it, on the screen.

  std::string line() const;
};

/// The controls within `screen` that listen to fingers and are reached through an area less than the stage's
/// fingertip wide or high. What lies behind a veil, what is hidden and what is wholly transparent is out of reach and
/// is left out.
std::vector<CrampedControl> find_cramped_controls(const Stage& stage, const Bounds& screen);

}  // namespace brisolt::drive
