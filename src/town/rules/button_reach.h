#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace brisolt {

/// Where a building's buttons may come to rest on the screen, as the town moves under them.
struct ButtonRoom {
  Bounds room;                    ///< The screen between the panels' bars, within the safe area.
  std::span<const Bounds> fixed;  ///< What stands over the town within the room, which the buttons keep clear of.
  /// How far the town may move from where it stands: `left` and `top` the most towards the left and the top (at most
  /// 0), `right` and `bottom` the most the other way (at least 0).
  Bounds moves;
  double gap = 0;  ///< That the buttons keep from the room's edges and from what stands fixed.
};

struct ButtonWay {
  Point town;  ///< How far the town moves.
  /// How far the buttons step aside from their building besides, where an edge of the town stops it short of them.
  Point buttons;
};

/// The shortest move that shows buttons lying at `buttons` whole: within the room and clear of what stands fixed, each
/// by the gap. Nothing moves where they show whole already. Where the town's edges stop it short, the buttons go the
/// rest of the way themselves; where nothing can show them whole, they go where the least of them is out of sight.
ButtonWay way_to_buttons(const Bounds& buttons, const ButtonRoom& room);

}  // namespace brisolt
