/*
 * Starts a signed-in game, stops its socket and simulates one finger on its input.
 */
#include "bench/running_game.h"

#include "bench/meter.h"
#include "core/game.h"
#include "core/net/lib_sockets.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace brisolt::bench {

RunningGame::RunningGame() : player(driver.add_client({.size = surface})), game(player.game()) {
  player.sign_in();
  game.sockets.stop_socket();
}

void RunningGame::touch(TouchPhase phase, Point position) { game.engine.input.touch(phase, 0, position); }

void RunningGame::drag(int frame) {
  constexpr int frames_per_stroke = 20;
  constexpr Point corners[] = {{150, 450}, {570, 800}};

  // Frame 25 is step 6 of stroke 1, which runs backwards from (570, 800), so the finger is at
  // (444, 695). Frames must come in sequence, or a stroke lacks its beginning or end.
  const int stroke = frame / frames_per_stroke;
  const int step = frame % frames_per_stroke + 1;
  const Point from = corners[stroke % 2];
  const Point to = corners[1 - stroke % 2];
  if (step == 1) touch(TouchPhase::began, from);
  touch(TouchPhase::moved, from + (to - from) * step / frames_per_stroke);
  if (step == frames_per_stroke) touch(TouchPhase::ended, to);
}

}  // namespace brisolt::bench
