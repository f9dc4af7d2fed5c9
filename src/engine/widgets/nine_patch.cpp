/*
 * Builds a frame of nine pictures, then lays them out and tints them through the group that holds
 * them. The group's order of children is the only record of which piece goes where, so adding,
 * removing or reordering children breaks the layout.
 */
#include "engine/widgets/nine_patch.h"

#include <algorithm>
#include <array>

#include "engine/scene/group.h"

namespace brisolt {

Handle<Group> add_nine_patch(const Handle<Group>& parent, const NinePatch& look, Size size,
                             const Placement& placement) {
  const auto frame = parent->add_group(placement);
  for (int piece = 0; piece < 9; ++piece) {
    frame->add_image(look.family + "_" + std::to_string(piece) + ".png", {.anchor = anchor::top_left});
  }
  resize_nine_patch(frame, look.corner, size);
  return frame;
}

void resize_nine_patch(const Handle<Group>& frame, double corner, Size size) {
  const auto pieces = frame->children();
  if (pieces.size() != 9) return;
  // A corner can't pass half the shorter side: a 40 by 100 frame with a corner of 30 gets 20.
  corner = std::clamp(corner, 0.0, std::min(size.width, size.height) / 2);
  // The middle pieces reach a hair under their neighbours, so that no seam shows between them at any scale.
  constexpr double hair = 0.5;
  const std::array<double, 3> left{-size.width / 2, -size.width / 2 + corner - hair, size.width / 2 - corner};
  const std::array<double, 3> top{-size.height / 2, -size.height / 2 + corner - hair, size.height / 2 - corner};
  const std::array<double, 3> widths{corner, size.width - 2 * corner + 2 * hair, corner};
  const std::array<double, 3> heights{corner, size.height - 2 * corner + 2 * hair, corner};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto& piece = pieces[row * 3 + column];
      // A middle strip no wider than its two hairs has nothing of its own to show. At 40 by 100
      // with a corner of 20, widths[1] is 40 - 40 + 1 = 1, so the middle column is hidden.
      const bool empty = (column == 1 && widths[1] <= 2 * hair) || (row == 1 && heights[1] <= 2 * hair) || corner <= 0;
      piece->set_visible(!empty);
      if (empty) continue;
      piece->set_position({left[column], top[row]});
      piece->set_size({widths[column], heights[row]});
    }
  }
}

void tint_nine_patch(const Handle<Group>& frame, Color color) {
  for (const auto& piece : frame->children()) piece->set_color(color);
}

}  // namespace brisolt
