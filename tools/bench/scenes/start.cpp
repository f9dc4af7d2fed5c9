#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include <GLES2/gl2.h>
#include <nlohmann/json.hpp>

#include "account/lib_login.h"
#include "app/installation.h"
#include "app/start_up.h"
#include "bench/loopback_client.h"
#include "bench/meter.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/options.h"
#include "core/state/settings.h"
#include "drive/failure.h"
#include "drive/gallery_run.h"
#include "engine/base/temporary_folder.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "panels/svc_down_panel.h"
#include "server/server.h"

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

/// Registers the account that the game then signs in with, as a player does once before signing in ever after.
void register_account(const server::Server& server, std::string_view login, std::string_view password) {
  const std::string body = fmt::format("login={}&password={}&email=", login, password);
  const Exchange answer = exchange(server.http_port(), fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                                                   libCgiApi().user.path(), body.size(), body));
  if (!answer.answered) throw std::runtime_error("The account cannot be registered.");
}

/// The resident memory now, which may have fallen below its peak.
double memory_now_mb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

struct AllScreens {
  double rss_mb = 0;
  int screens = 0;
  int scenes = 0;
};

/// Every scene of the gallery that starts in a veteran's town, one after the other in one game, which keeps what it
/// loaded under its budgets as a player's would. Each is drawn at a phone's size until its pictures are in, then
/// closed. The memory is the most that the process held after any of them.
AllScreens open_all_screens() {
  constexpr Size phone{1080, 1920};
  drive::Driver driver;
  drive::Client& player = driver.add_client({.size = phone});
  player.sign_in();
  Game& game = player.game();
  auto context = GlContext::offscreen(static_cast<int>(phone.width), static_cast<int>(phone.height));
  if (!context) throw std::runtime_error("There is nothing to draw with.");
  Renderer renderer(std::move(context), game.engine.stage);
  const auto draw = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      driver.wait(drive::Driver::frame);
      if (renderer.prepare(phone)) renderer.draw();
      // Stands for the swap, after which the driver keeps nothing of the frame.
      glFinish();
    }
  };
  draw();
  const std::vector<Scene> town = game.SCENES.get_list();
  std::set<Scene> opened;
  AllScreens all;
  for (const drive::GalleryArea& area : drive::gallery_areas()) {
    drive::Gallery gallery;
    area.declare(gallery);
    for (const drive::GalleryScene& scene : gallery.scenes) {
      // The rest need a game of their own.
      if (scene.setup.from != drive::From::town || scene.setup.changes_state) continue;
      try {
        scene.open(player, game);
        draw();
      } catch (const drive::Failure&) {
        continue;
      }
      ++all.scenes;
      std::ranges::copy(game.SCENES.get_list(), std::inserter(opened, opened.end()));
      all.rss_mb = std::max(all.rss_mb, memory_now_mb());
      const std::vector<Scene> open = game.SCENES.get_list();
      for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
        if (std::ranges::count(town, *screen) == 0) game.SCENES.hide(*screen);
      }
      driver.wait(600);
    }
  }
  all.screens = static_cast<int>(opened.size());
  return all;
}

/// `all_screens` in a fresh process of this program, as a game that has done nothing else.
Report all_screens_apart() {
  const std::string command = fmt::format("'{}' all_screens", std::filesystem::read_symlink("/proc/self/exe").string());
  FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("Cannot start a process.");
  std::string line;
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), static_cast<int>(chunk.size()), child)) line += chunk.data();
  if (pclose(child) != 0) throw std::runtime_error("The screens could not all be opened.");
  Report report;
  const nlohmann::json figures = nlohmann::json::parse(line);
  for (const auto& [figure, value] : figures.items()) {
    if (value.is_number()) report.emplace_back(figure, value.get<double>());
  }
  return report;
}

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

  register_account(server, "veteran", "password");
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
  Report report{{"title_ms", loading_ms + title_ms},
                {"town_ms", town_ms},
                {"town_first_frame_ms", town_frames_ms.front()},
                {"town_longest_frame_ms", std::ranges::max(town_frames_ms)},
                {"rss_mb", peak_memory_mb()}};
  launch.reset();
  std::ranges::copy(all_screens_apart(), std::back_inserter(report));
  return report;
}

/// Every screen of the game opened once, and the most memory that it took.
Report all_screens() {
  const AllScreens all = open_all_screens();
  return {{"all_screens_rss_mb", all.rss_mb}, {"all_screens_opened", all.screens}, {"all_screens_scenes", all.scenes}};
}

}  // namespace brisolt::bench
