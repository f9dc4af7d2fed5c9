#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// A frame of nine pictures that takes any size without stretching its corners: the corners keep their size, the
/// edges stretch along themselves and the middle both ways. The pictures are `family` + "_0.png" to "_8.png", row
/// by row from the top left, each a third of the painted frame.
struct NinePatch {
  std::string family;
  double corner = 0;  ///< The shown size of a corner; at most half of the frame's shorter side.

  explicit operator bool() const { return !family.empty(); }
};

/// The frame's group is centred on `placement`'s point, and its children are the nine pictures.
Handle<Group> add_nine_patch(const Handle<Group>& parent, const NinePatch& look, Size size,
                             const Placement& placement = {});

/// Gives a frame made by `add_nine_patch` another size around the same centre.
void resize_nine_patch(const Handle<Group>& frame, double corner, Size size);

/// Tints every piece of a frame made by `add_nine_patch`.
void tint_nine_patch(const Handle<Group>& frame, Color color);

}  // namespace brisolt
