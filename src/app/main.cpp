/*
 * Starts the desktop program: command line options are laid over the settings file, the result is
 * checked, and a Game is built on it and run until its engine stops. Overrides holds what the
 * command line gave, and play owns the clock, network and device the game works with. Whatever is
 * thrown on the way, from a bad option to a failed start, ends in main's outer handler, which
 * reports it on standard error and in a message window.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/installation.h"
#include "app/start_up.h"
#include "core/game.h"
#include "core/state/settings.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/window/fatal_message.h"

namespace brisolt {
namespace {

// Returned for every exception that reaches main, not only for wrong options.
constexpr int exit_usage = 2;

/// The options that overrule the settings file.
struct Overrides {
  // An empty optional means the option was not given, which keeps it apart from one given with an
  // empty or zero value.
  std::optional<std::string> settings_file, server, data_dir, locale, size, environment;
  std::optional<int> http_port, socket_port;

  void declare(CLI::App& app) {
    app.add_option("--settings", settings_file, "The settings file")->type_name("FILE");
    app.add_option("--server", server, "The host that is asked for the server list")->type_name("HOST");
    app.add_option("--http-port", http_port, "The server's HTTP port");
    app.add_option("--socket-port", socket_port, "The server's socket port");
    app.add_option("--data-dir", data_dir, "Where the player's files are kept")->type_name("DIR");
    app.add_option("--locale", locale, "Chooses the language of a first launch, as uk_UA does");
    app.add_option("--size", size, "The screen in content units")->type_name("WxH");
    app.add_option("--environment", environment, "\"simulator\" signs in with a fixed Google account");
  }

  // Each option that was given wins over the file, and the file over the built-in defaults. If the
  // file says port 8080 and --http-port 9000 is given, the port is 9000; without the option it
  // stays 8080.
  Settings settings() const {
    Settings all = settings_file ? load_settings(*settings_file) : Settings();
    all.server_list_host = server.value_or(all.server_list_host);
    all.port = http_port.value_or(all.port);
    all.socket_port = socket_port.value_or(all.socket_port);
    all.data_dir = data_dir.value_or(all.data_dir);
    all.locale = locale.value_or(all.locale);
    all.ENVIRONMENT = environment.value_or(all.ENVIRONMENT);
    if (size) set_screen_size(all, *size);
    // Checked last, so that the merged values are judged and not the file's alone.
    validate(all);
    return all;
  }
};

int play(Settings settings, bool verbose) {
  DeviceInfo info = desktop_info();
  complete_settings(settings, info);
  // The whole story goes to a file beside the player's; the terminal hears of what went wrong.
  const auto log_file = std::filesystem::path(settings.data_dir) / "brisolt.log";
  // The terminal is quietened only when the log file did open; otherwise the lines would be
  // written nowhere.
  if (logging::open_file(log_file) && !verbose) logging::set_console_level(logging::Level::warning);
  // The device is made from this info, so these fields must be filled in before
  // make_desktop_device.
  info.platform_name = settings.platform_name;
  info.environment = settings.ENVIRONMENT;
  info.id = settings.DEVICE_ID;
  info.locale = settings.locale;

  // Game is declared after the clock, network and device it is given, so it is destroyed before
  // them.
  const SystemClock clock;
  const auto network = make_network(clock);
  const auto device = make_desktop_device(info);
  Game game(std::move(settings), {clock, *network, *device}, clock.wall_seconds(), /*with_sound=*/true);
  start_up(game);
  return game.engine.run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brisolt

int main(int argc, char** argv) {
  try {
    CLI::App app("Brisolt: build a town, raise armies and share a world.", "brisolt");
    app.set_version_flag("--version", "Brisolt " BRISOLT_VERSION);
    // CLI11 writes into these members while parsing, so the object has to outlive the parse call.
    brisolt::Overrides overrides;
    overrides.declare(app);
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Writes every diagnostic line to the terminal too, not only to the log file");
    // Requests for help or the version arrive as CLI::Success, and app.exit prints the text and
    // gives their exit code. Real parse errors are not caught here and go on to the outer handler.
    try {
      app.parse(argc, argv);
    } catch (const CLI::Success& request) {
      return app.exit(request);
    }
    return brisolt::play(overrides.settings(), verbose);
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "brisolt: %s\n", fault.what());
    // Started from a menu, the game has nobody to read standard error.
    brisolt::show_fatal_message("Brisolt", std::string("The game cannot start: ") + fault.what());
    return brisolt::exit_usage;
  }
}
