/*
 * Runs the scene named on the command line and prints its figures as one JSON object. An exception
 * is logged and ends the program with status 1.
 */
#include <CLI/CLI.hpp>

#include "bench/scenes.h"
#include "engine/base/log.h"

int main(int argc, char** argv) try {
  using namespace brisolt::bench;

  std::vector<std::string> names;
  for (const NamedScene& scene : scenes) names.emplace_back(scene.name);
  std::string name, screen;
  CLI::App app("Draws a scene at 720 by 1280 without a display, and prints what it cost as one line of JSON.");
  app.add_option("scene", name)->required()->check(CLI::IsMember(names));
  app.add_option("screen", screen, "For idle: title, town or map");
  CLI11_PARSE(app, argc, argv);

  // The parser has already refused names that are not in the table, so the search finds an entry.
  const NamedScene& scene = *std::ranges::find(scenes, name, &NamedScene::name);
  std::string line = fmt::format(R"({{"scene":"{}")", name);
  if (scene.run_on) line += fmt::format(R"(,"screen":"{}")", screen);
  for (const auto& [figure, value] : scene.run_on ? scene.run_on(screen) : scene.run()) {
    // Keeps three decimals: 16.66667 is printed as 16.667.
    line += fmt::format(R"(,"{}":{})", figure, std::round(value * 1000) / 1000);
  }
  fmt::print("{}}}\n", line);
  return 0;
} catch (const std::exception& failure) {
  brisolt::logging::error("{}", failure.what());
  return 1;
}
