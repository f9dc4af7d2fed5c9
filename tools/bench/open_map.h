#pragma once

#include <string>

#include "bench/running_game.h"
#include "core/state/record.h"

namespace brisolt::bench {

/// The game on the world map, where the only pushes are those made here.
struct OpenMap : RunningGame {
  static constexpr int objects_per_push = 200;

  OpenMap();

  /// A push of objects around a map point, of which a quarter march on from one `second` to the next.
  static std::string crowd(Point centre, int second, Id first_id = 1);
  void push(const std::string& text);
  Point view() const;
};

}  // namespace brisolt::bench
