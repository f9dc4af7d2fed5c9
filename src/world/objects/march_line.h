#pragma once

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The line from a marching army to its target. It lies on the ground, under every army.
class MarchLine {
 public:
  enum class Side { own, allied, foreign };

  explicit MarchLine(const Handle<Group>& layer);
  MarchLine(const MarchLine&) = delete;
  MarchLine& operator=(const MarchLine&) = delete;
  ~MarchLine();

  void set_side(Side side);
  void stretch(Point from, Point to);
  void fade_in(Millis time);

 private:
  Handle<Image> way_;
  Side side_ = Side::foreign;
};

}  // namespace brisolt
