#pragma once

#include "core/metrics.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// Garlands with blinking lights along the top panel.
void add_new_year_garlands(Game& game, const Handle<Group>& panel);
/// Snow and a fir branch, behind all else in the bottom panel.
void add_new_year_snow(const Metrics& screen, const Handle<Group>& panel);
/// Branches in blossom at both ends of the bottom panel.
void add_spring_branches(const Metrics& screen, const Handle<Group>& panel, const Bounds& background);

}  // namespace brisolt
