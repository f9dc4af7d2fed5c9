#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/handle.h"

namespace brisolt {

/// Where a node can be seen: its box on the screen, cut by the clip of every group around it (a scroll view's among
/// them); for a text, the box of its lines. Nothing for a node that is gone, hidden itself or within a hidden group, or
/// clipped away whole.
std::optional<Bounds> seen_bounds(const Handle<>& node);

/// The box around what can be seen of a node and of all that it holds, leaving out what is hidden or all but
/// transparent: a group's box takes its hidden children in too.
std::optional<Bounds> drawn_bounds(const Handle<>& node);

}  // namespace brisolt
