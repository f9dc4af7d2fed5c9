/*
 * Adds a label that counts the frames drawn and rewrites its text about twice a second.
 */
#include "panels/bottom/fps_counter.h"

#include "core/game.h"
#include "engine/engine.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

void add_fps_counter(Game& game, const Handle<Group>& parent) {
  constexpr Millis reading_time = 500;

  const Metrics& screen = game.metrics;
  const auto label = parent->add<ShadowedText>({.text = "FPS: ",
                                                .style = {.size = screen.FULL_H * 0.03, .color = rgb(0xffa800)},
                                                .offset = Point{1, 1} * screen.FULL_H * 0.0015},
                                               {.x = screen._W / 2, .y = screen.FULL_H * 0.8});
  const Clock& clock = game.engine.clock;
  label->scope().each_frame([label, &clock, since = clock.steady(), frames = 0]() mutable {
    ++frames;
    const Millis passed = clock.steady() - since;
    if (passed < reading_time) return;
    // Dividing by the time that really passed allows for a last frame that ends late: 31 frames in
    // 516 ms read as 60. The check above keeps the divisor at 500 or more.
    label->set_text("FPS: " + std::to_string(frames * 1000 / passed));
    // Moves to the moment just measured, so no time falls between two readings.
    since += passed;
    frames = 0;
  });
}

}  // namespace brisolt
