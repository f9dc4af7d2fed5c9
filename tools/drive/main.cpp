/*
 * Turns the command line into options and runs one of three modes: the gallery, random play, or a
 * script read from standard input. Parsing writes straight into one `CommandLine`, and `run` then
 * fills in what the modes share, the seed and the doors. A gallery folder decides first, then a
 * positive count of random actions, and the script is what remains. The outcome, or an exception,
 * becomes the exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/gallery_run.h"
#include "drive/monkey.h"
#include "drive/script.h"

namespace brisolt::drive {
namespace {

struct CommandLine {
  DriverOptions driver;
  GalleryOptions gallery;
  MonkeyOptions monkey;
};

/// An option that takes one of the given words.
template <typename Value>
void add_choice(CLI::App& app, const std::string& name, Value& value, std::map<std::string, Value> choices,
                const std::string& description) {
  // The callback runs during the parse, after this function has returned: it therefore holds its
  // own copy of `choices`, and `value` must still be alive then. The check refuses other words
  // before the callback runs, so `at` finds its key.
  app.add_option_function<std::string>(
         name, [&value, choices](const std::string& word) { value = choices.at(word); }, description)
      ->check(CLI::IsMember(choices));
}

void add_screen_options(CLI::App& app, ClientOptions& client) {
  using enum Language;
  add_choice(app, "--lang", client.language, {{"ru", ru}, {"ua", ua}, {"far", far}, {"int", international}},
             "The language; int by default");
  // CLI11 splits the word at the `x`, so "720x1280" arrives as the sides 720 and 1280. The
  // callback refers to the caller's `client`, not to a local, and so may run after this function
  // returns.
  app.add_option_function<std::array<double, 2>>(
         "--size",
         [&](const auto& sides) {
           client.size = {sides[0], sides[1]};
         },
         "The screen; 1080x1920 by default")
      ->delimiter('x')
      ->type_name("WxH");
  app.add_option_function<std::array<double, 4>>(
         "--safe-area",
         [&](const auto& insets) {
           client.safe_area = {insets[0], insets[1], insets[2], insets[3]};
         },
         "What the safe area leaves out at each edge")
      ->delimiter(',')
      ->type_name("LEFT,TOP,RIGHT,BOTTOM");
}

void add_options(CLI::App& app, CommandLine& line) {
  add_choice(app, "--start", line.driver.start, {{"new", Start::beginner}, {"veteran", Start::veteran}},
             "What the account begins as; veteran by default");
  // These land in the gallery's options, but `run` also makes the player of the other two modes
  // from them.
  add_screen_options(app, line.gallery.client);
  app.add_option("--seed", line.driver.seed, "The same seed gives the same run");
  // Needs no `--gallery`, since the script mode takes the width too.
  app.add_option("--shot-width", line.gallery.shot_width, "The width of pictures in pixels")
      ->check(CLI::Range(16, 4096));
  // Kept so that the options below can be tied to it: the parse fails when one of them comes
  // without `--gallery`.
  auto* gallery = app.add_option("--gallery", line.gallery.folder, "Save a picture of every scene into this folder");
  app.add_option("--area", line.gallery.area, "Only the scenes of this area, a file of gallery/")->needs(gallery);
  app.add_option("--only", line.gallery.filter, "Only the scenes whose name contains this")->needs(gallery);
  app.add_option("--rounds", line.gallery.rounds, "Repeat each scene, and fail when anything piles up")->needs(gallery);
  app.add_flag("--strict-overlaps", line.gallery.strict_overlaps,
               "Fail on every covered text that is neither meant nor known")
      ->needs(gallery);
  // A count of 0 is accepted, and `run` then goes on to the script.
  auto* monkey = app.add_option("--monkey", line.monkey.actions, "Play this many random actions")->excludes(gallery);
  app.add_flag("--hostile", line.monkey.hostile, "Spoil what the server sends meanwhile")->needs(monkey);
}

bool run(CommandLine line) {
  // `--seed` writes only the driver's seed, so each mode that has a seed of its own gets a copy
  // before it starts.
  line.gallery.seed = line.driver.seed;
  // The gallery gets no driver or player from here, so this returns before they are made.
  if (!line.gallery.folder.empty()) return run_gallery(gallery_areas(), line.gallery, std::cout);

  Driver driver(line.driver);
  Client& player = driver.add_client(line.gallery.client);
  player.wait(player.pause);
  line.monkey.seed = line.driver.seed;
  line.monkey.doors = gallery_doors(gallery_areas());
  if (line.monkey.actions > 0) return run_monkey(player, line.monkey, std::cout);
  // The script gives no result: unless it throws, the run counts as a success.
  run_script(player, std::cin, std::cout, line.gallery.shot_width, line.monkey.doors);
  return true;
}

}  // namespace
}  // namespace brisolt::drive

// NOLINTNEXTLINE(bugprone-exception-escape): what nothing catches ends the tool with its message.
int main(int argc, char** argv) {
  CLI::App app("Plays Brisolt without a display, by commands on standard input (see docs/testing.md).");
  app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  brisolt::drive::CommandLine line;
  brisolt::drive::add_options(app, line);
  // The macro returns from `main` by itself on a bad option, and after `--help` too, so nothing
  // below runs then.
  CLI11_PARSE(app, argc, argv);
  try {
    return brisolt::drive::run(line) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
