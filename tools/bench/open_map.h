#pragma once

#include <string>

#include "core/state/record.h"
#include "drive/driver.h"

namespace brisolt::bench {

/// The whole game with a veteran on the world map. The server is cut off, so that the only pushes are those made here.
struct OpenMap {
  static constexpr int objects_per_push = 200;

  OpenMap();

  /// A push of objects around a map point, of which a quarter march on from one `second` to the next.
  static std::string crowd(Point centre, int second, Id first_id = 1);
  void push(const std::string& text);
  void touch(TouchPhase phase, Point position);
  Point view() const;

  drive::Driver driver;
  drive::Client& player;
  Game& game;
};

}  // namespace brisolt::bench
