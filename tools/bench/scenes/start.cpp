#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "account/lib_login.h"
#include "bench/meter.h"
#include "bench/scenes.h"
#include "core/app/installation.h"
#include "core/app/start_up.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/options.h"
#include "core/state/settings.h"
#include "engine/base/temporary_folder.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "server/server.h"
#include "ui/panels/svc_down_panel.h"

namespace brisolt::bench {
namespace {

/// What it took to get here from the launch, which is mostly the loading of libraries.
double process_age_ms() {
  constexpr int start_time_field = 22;
  std::ifstream fields("/proc/self/stat");
  std::string ticks;
  for (int field = 0; field < start_time_field; ++field) fields >> ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 -
         std::stod(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The town's first second, in which its pictures come in.
constexpr std::chrono::seconds first_second(1);

/// The game on the real clock and the real network, at the pace of its window, beside a server that is up already.
struct Launch {
  Launch(Settings settings, const Clock& clock, server::Server& local_server)
      : server(local_server),
        network(make_network(clock)),
        game(std::move(settings), {clock, *network, device}, 1),
        meter(game.engine) {
    game.OPTIONS.is_privacy_policy = true;
    start_up(game);
  }

  /// The time that each frame's turn and drawing took, in milliseconds.
  std::vector<double> draw_until(const std::function<bool()>& condition) {
    constexpr std::chrono::microseconds frame(16'667);
    std::vector<double> frames_ms;
    for (int frames = 0; frames < 1000; ++frames) {
      const auto next = std::chrono::steady_clock::now() + frame;
      frames_ms.push_back(time_of([&] {
        server.poll();
        game.engine.turn();
        meter.draw();
      }));
      if (condition()) return frames_ms;
      std::this_thread::sleep_until(next);
    }
    throw std::runtime_error("The game does not get there.");
  }

  server::Server& server;
  RecordingDevice device;
  std::unique_ptr<Network> network;
  Game game;
  Meter meter;
};

}  // namespace

/// From the launch to the title screen, and from a veteran's sign-in to the town. The memory includes the server's.
Report start() {
  const double loading_ms = process_age_ms();
  const SystemClock clock;
  const TemporaryFolder folder;
  Settings settings{.port = 0, .socket_port = 0, .device_token = "benchmark", .data_dir = folder / "client"};
  server::Server server({.settings = settings, .data_dir = folder / "server", .start = server::Start::veteran}, clock);
  settings.port = server.http_port();
  settings.socket_port = server.socket_port();

  std::optional<Launch> launch;
  const double title_ms = time_of([&] {
    complete_settings(settings, {});
    launch.emplace(settings, clock, server);
    launch->draw_until([&] { return launch->game.SCENES.is_showed(Scene::START); });
  });

  libScenes& scenes = launch->game.SCENES;
  std::vector<double> town_frames_ms;
  std::chrono::steady_clock::time_point town_open;
  const double town_ms = time_of([&] {
    launch->game.libLOGIN.set_login("veteran", "password", [&](const Reply&) { scenes.hide(Scene::START); });
    // The town's first frame is the one on which it opens, and the loading overlay still covers it.
    town_frames_ms = {launch->draw_until([&] { return scenes.is_showed(Scene::TOWN); }).back()};
    town_open = std::chrono::steady_clock::now();
    std::ranges::copy(launch->draw_until([&] { return !scenes.is_showed(Scene::LOADER); }),
                      std::back_inserter(town_frames_ms));
  });
  std::ranges::copy(launch->draw_until([&] { return std::chrono::steady_clock::now() - town_open >= first_second; }),
                    std::back_inserter(town_frames_ms));

  // The map's pictures load when they are first seen.
  scenes.hide(Scene::TOWN);
  launch->draw_until([frames = 0]() mutable { return ++frames == 90; });
  scenes.get<svcDownPanel>().inTown();
  launch->draw_until([&] { return scenes.is_showed(Scene::TOWN); });
  return {{"title_ms", loading_ms + title_ms},
          {"town_ms", town_ms},
          {"town_first_frame_ms", town_frames_ms.front()},
          {"town_longest_frame_ms", std::ranges::max(town_frames_ms)},
          {"rss_mb", peak_memory_mb()}};
}

}  // namespace brisolt::bench
