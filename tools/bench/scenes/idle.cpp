#include <chrono>
#include <stdexcept>
#include <thread>

#include <GLES2/gl2.h>

#include "bench/meter.h"
#include "bench/open_map.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"

namespace brisolt::bench {
namespace {

constexpr Size idle_surface{1080, 1920};
constexpr std::chrono::microseconds frame_time{1'000'000 / 60};
constexpr std::chrono::seconds idle_time(10);

/// The window's loop at its own pace, untouched: each frame turns the game, and draws when the frame differs.
Report run_idle(drive::Driver& driver, Engine& engine) {
  auto context = GlContext::offscreen(static_cast<int>(idle_surface.width), static_cast<int>(idle_surface.height));
  if (!context) throw std::runtime_error("There is nothing to draw with.");
  Renderer renderer(std::move(context), engine.stage);
  const auto frame = [&] {
    driver.wait(frame_time.count() / 1000);
    if (renderer.prepare(idle_surface)) renderer.draw();
    // Stands for the swap, which waits for the drawing to end.
    glFinish();
  };
  // The pictures of the screen come in first.
  for (int warm_up = 0; warm_up < 120; ++warm_up) frame();

  int frames = 0, drawn = 0;
  const std::uint64_t built_before = renderer.frames_built();
  double drawn_share = 0, busy_ms = 0;
  const double elapsed_ms = time_of([&] {
    busy_ms = time_of(
        [&] {
          const auto end = std::chrono::steady_clock::now() + idle_time;
          for (auto due = std::chrono::steady_clock::now(); due < end; std::this_thread::sleep_until(due)) {
            const std::uint64_t before = renderer.frames_drawn();
            frame();
            ++frames;
            if (renderer.frames_drawn() != before) {
              ++drawn;
              drawn_share += renderer.drawn_share();
            }
            due = std::max(due + frame_time, std::chrono::steady_clock::now());
          }
        },
        CLOCK_PROCESS_CPUTIME_ID);
  });
  return {{"core_percent", 100 * busy_ms / elapsed_ms},
          {"drawn_share", frames ? drawn_share / frames : 0},
          {"frames", frames},
          {"frames_drawn", drawn},
          {"frames_built", static_cast<double>(renderer.frames_built() - built_before)},
          {"underlay_batches", static_cast<double>(renderer.underlay_batches())},
          {"batches", static_cast<double>(renderer.frame().batches.size())}};
}

}  // namespace

/// A screen left alone for ten seconds at 1080 by 1920: `title`, `town` or `map`.
Report idle(std::string_view screen) {
  if (screen == "title") {
    drive::Driver driver;
    drive::Client& player = driver.add_client({.size = idle_surface});
    driver.wait_until("the title screen", [&] { return player.game().SCENES.is_showed(Scene::START); });
    // As a player sees it from the second launch on.
    player.tap_key("obj_exchange_units.accept");
    return run_idle(driver, player.game().engine);
  }
  if (screen == "town") {
    RunningGame running;
    return run_idle(running.driver, running.game.engine);
  }
  if (screen == "map") {
    OpenMap world;
    return run_idle(world.driver, world.game.engine);
  }
  throw std::runtime_error("Idle screens are title, town and map.");
}

}  // namespace brisolt::bench
