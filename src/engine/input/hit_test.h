#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

/// Which nodes a finger can reach. Both lists run front to back, with each group after its children.
///
/// Alpha 0 takes a node and all in it out of reach, except those marked hit-testable. Hiding a group does so whatever
/// the marks in it, unless the group is marked itself.
namespace brisolt::hit_test {

/// The listening nodes under the point, up to the first that swallows touches.
std::vector<Handle<>> receivers_at(const Stage& stage, Point position);

std::vector<Handle<>> listening_nodes(const Stage& stage);

}  // namespace brisolt::hit_test
