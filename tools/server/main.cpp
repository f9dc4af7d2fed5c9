#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "server/net/descriptors.h"
#include "server/net/port_taken.h"
#include "server/server.h"

namespace {

using namespace brisolt;
using namespace brisolt::server;

constexpr std::chrono::milliseconds poll_interval{10};

volatile std::sig_atomic_t is_stopping = 0;

/// The exit status.
int serve(ServerOptions options) {
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, [](int) { is_stopping = 1; });
  // A limit on the size of files makes a write fail as a full disk does, which is answered and said in one line;
  // its signal would end the server without a word, and drop the requests that wait.
  std::signal(SIGXFSZ, SIG_IGN);
  raise_descriptor_limit();

  const SystemClock clock;
  Server server(std::move(options), clock);
  // Whoever starts the server waits for this line.
  fmt::print("Listening: HTTP on port {}, socket on port {}\n", server.http_port(), server.socket_port());
  std::fflush(stdout);
  while (!is_stopping) {
    server.poll();
    if (const auto failure = server.failure()) {
      logging::error("server: stopped: {}", *failure);
      return 1;
    }
    std::this_thread::sleep_for(poll_interval);
  }
  return 0;
}

/// What to do about a taken port: close what holds it, or move this server where the port came from. The game reads
/// its ports from the settings file too, so that is where a server that ./play starts is moved.
std::string what_to_do(const PortTaken& taken, const std::string& settings_file, bool port_given) {
  const std::string ways =
      !settings_file.empty() && !port_given
          ? fmt::format("give this one other ports: \"port\" and \"socket_port\" in {}, which the game reads as well",
                        settings_file)
          : "start this one with other ports: --http-port and --socket-port, where 0 takes any free one";
  return fmt::format(
      "{}, most likely by another Brisolt server, such as that of a game that ./play started. Close "
      "that game or server, or {}.",
      taken.what(), ways);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): what nothing catches ends the tool with its message.
int main(int argc, char** argv) {
  ServerOptions options{.data_dir = files::data_folder("brisolt-server")};
  std::string settings_file;
  std::optional<int> http_port, socket_port;
  std::string start = "new";

  CLI::App app("A local server for Brisolt, on loopback.");
  const CLI::Range any_port(0, 65535);
  app.add_option("--settings", settings_file, "The settings file that the client uses too");
  app.add_option("--http-port", http_port, "0 takes any free port")->check(any_port);
  app.add_option("--socket-port", socket_port, "0 takes any free port")->check(any_port);
  app.add_option("--data-dir", options.data_dir, "Where the world is saved");
  app.add_option("--start", start, "What a new account begins as")->check(CLI::IsMember({"new", "veteran"}));
  app.add_option("--seed", options.seed, "Of a new world, and of all chance in it");
  CLI11_PARSE(app, argc, argv);

  try {
    if (!settings_file.empty()) options.settings = load_settings(settings_file);
    options.settings.port = http_port.value_or(options.settings.port);
    options.settings.socket_port = socket_port.value_or(options.settings.socket_port);
    options.start = start == "veteran" ? Start::veteran : Start::beginner;
    return serve(std::move(options));
  } catch (const PortTaken& taken) {
    const bool port_given = (taken.role() == PortRole::http ? http_port : socket_port).has_value();
    logging::error("server: {}", what_to_do(taken, settings_file, port_given));
    return 1;
  } catch (const std::exception& error) {
    logging::error("server: {}", error.what());
    return 1;
  }
}
