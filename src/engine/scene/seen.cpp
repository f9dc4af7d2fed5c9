#include "engine/scene/seen.h"

#include <algorithm>

#include "engine/scene/group.h"

namespace brisolt {

std::optional<Bounds> seen_bounds(const Handle<>& node) {
  if (!node || !node->visible()) return std::nullopt;
  Bounds seen = node->screen_bounds();
  for (Handle<Group> around = node->parent(); around; around = around->parent()) {
    if (!around->visible()) return std::nullopt;
    const auto clip = around->clip();
    if (!clip) continue;
    const Bounds window = around->screen_transform()(*clip);
    seen = {std::max(seen.left, window.left), std::max(seen.top, window.top), std::min(seen.right, window.right),
            std::min(seen.bottom, window.bottom)};
    if (seen.left >= seen.right || seen.top >= seen.bottom) return std::nullopt;
  }
  return seen;
}

}  // namespace brisolt
