/*
 * Works out which part of a node reaches the screen. `seen_bounds` starts from the node's own box
 * and narrows it while climbing through the groups around it; `drawn_bounds` descends through a
 * group's children and joins what `seen_bounds` reports for each leaf.
 */
#include "engine/scene/seen.h"

#include <algorithm>

#include "engine/scene/group.h"
#include "engine/scene/text.h"

namespace brisolt {

std::optional<Bounds> seen_bounds(const Handle<>& node) {
  if (!node || !node->visible()) return std::nullopt;
  Bounds seen = node->screen_bounds();
  // A label is seen where its lines are, which a box wider than them, aligned to one side, does not show.
  if (const auto text = node.as<Text>()) {
    const Bounds lines = text->lines_bounds();
    const Point a = node->to_screen({lines.left, lines.top});
    const Point b = node->to_screen({lines.right, lines.bottom});
    // A negative scale can swap the two corners, so the sides are sorted again.
    seen = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  for (Handle<Group> around = node->parent(); around; around = around->parent()) {
    if (!around->visible()) return std::nullopt;
    const auto clip = around->clip();
    if (!clip) continue;
    const Bounds window = around->screen_transform()(*clip);
    seen = {std::max(seen.left, window.left), std::max(seen.top, window.top), std::min(seen.right, window.right),
            std::min(seen.bottom, window.bottom)};
    // A box that only touches the window's edge has no area left and counts as clipped away.
    if (seen.left >= seen.right || seen.top >= seen.bottom) return std::nullopt;
  }
  return seen;
}

std::optional<Bounds> drawn_bounds(const Handle<>& node) {
  constexpr double all_but_transparent = 0.02;
  // Each node's own alpha is tested, not the product down the tree: 0.1 within 0.1 still passes.
  if (!node || !node->visible() || node->alpha() <= all_but_transparent) return std::nullopt;
  const auto group = node.as<Group>();
  if (!group) return seen_bounds(node);
  std::optional<Bounds> drawn;
  for (const Handle<>& child : group->children()) {
    // Children that show nothing are skipped, so an empty group, or one with only hidden children,
    // gives nothing.
    if (const auto seen = drawn_bounds(child)) drawn = drawn ? drawn->united(*seen) : *seen;
  }
  return drawn;
}

}  // namespace brisolt
