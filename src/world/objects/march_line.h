#pragma once

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The line from a marching army to its target. It lies on the ground, under every army.
class MarchLine {
 public:
  enum class Side { own, allied, foreign };

  MarchLine(const Handle<Group>& layer, Side side);
  MarchLine(const MarchLine&) = delete;
  MarchLine& operator=(const MarchLine&) = delete;
  ~MarchLine();

  void stretch(Point from, Point to);
  void fade_in(Millis time);

 private:
  Handle<Image> way_;
};

}  // namespace brisolt
