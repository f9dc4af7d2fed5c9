#pragma once

#include "drive/driver.h"

namespace brisolt::bench {

/// The whole game with a veteran in his town. The socket is cut, so that the server's work is not measured.
struct RunningGame {
  RunningGame();

  void touch(TouchPhase phase, Point position);
  /// One frame's move of a finger that drags to and fro without a pause.
  void drag(int frame);

  drive::Driver driver;
  drive::Client& player;
  Game& game;
};

}  // namespace brisolt::bench
