#pragma once

#include <vector>

#include "town/rules/town_space.h"

namespace brisolt {

/// Whose routes a route is among. Half of the noblemen are drawn as "woman1".
enum class NpcKind { guard, nobleman, worker, peasant, cow };

struct WayPoint {
  TownPoint pos;  ///< Of the sprite's centre.
  int layer = 1;  ///< Of the leg that starts here: 1 under the walls and buildings, 2 above them.
};

enum class CheckAction { reverse, remove, delay, hide, work, feed };

/// Something a walker does on reaching a point.
struct CheckPoint {
  int point = 0;  ///< Counted from 1 along the route as it is being walked.
  CheckAction type = CheckAction::reverse;
  bool reverse = false;  ///< Applies on the way back instead of the way out.
  int seconds = 0;       ///< Of a delay, a hide or a work.
};

struct NpcRoute {
  NpcKind kind = NpcKind::guard;
  std::vector<WayPoint> way;
  std::vector<CheckPoint> check_point;  ///< Includes the turn at either end.
};

/// The routes of the 24 townsfolk, in the order in which they set out.
const std::vector<NpcRoute>& townsfolk_routes();

/// How far below a point of a route the walker's feet are, in design units.
inline constexpr double npc_feet_drop = 10;

}  // namespace brisolt
