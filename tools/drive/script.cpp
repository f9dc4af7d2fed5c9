/*
 * Turns lines of text into acts on a `Client` and into listings on a stream. A table maps the name
 * of a command to a closure, which takes its own arguments from the rest of the line and then
 * calls the client, its wire, its driver or the survey of the stage. A whole stream can be played
 * up to its first failure, or a function can be handed out that plays one line per call. Either
 * way the client and the output are held by reference and must outlive the interpreter.
 */
#include "drive/script.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/state/json.h"
#include "drive/arguments.h"
#include "drive/driver.h"
#include "drive/failure.h"
#include "drive/overlaps.h"
#include "drive/recovery.h"
#include "engine/engine.h"
#include "panels/svc_down_panel.h"
#include "town/view/svc_town.h"

namespace brisolt::drive {
namespace {

// The closures in `commands_` capture `this`, so an interpreter has to stay where it was built:
// those in a copy would still act on the first one.
class Interpreter {
 public:
  Interpreter(Client& player, std::ostream& output, std::optional<int> shot_width, std::vector<GalleryScene> doors)
      : player_(player), output_(output), shot_width_(shot_width), doors_(std::move(doors)) {
    learn_touches();
    learn_device();
    learn_wire();
    learn_looking();
  }

  // The first word picks the command. The same `line` then goes on to it, so a command takes its
  // words in order from where the name ended.
  void run(Arguments line) {
    if (line.empty()) return;
    const std::string name = line.word();
    if (name.starts_with('#')) return;
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Failure("there is no command \"{}\"", name);
    command->second(line);
    // Only the command knows how many words it takes, so leftovers can be found only once it has
    // run. The line then fails although the command has already acted.
    line.expect_end();
    output_.flush();
  }

 private:
  void learn_touches() {
    commands_["signin"] = [this](Arguments&) { player_.sign_in(); };
    commands_["tap"] = [this](Arguments& line) { player_.tap(line.point()); };
    commands_["tap-text"] = [this](Arguments& line) { player_.tap_text(line.text()); };
    commands_["tap-key"] = [this](Arguments& line) { player_.tap_key(line.word()); };
    commands_["tap-picture"] = [this](Arguments& line) { player_.tap_picture(line.text()); };
    commands_["tap-node"] = [this](Arguments& line) { player_.tap_node(line.text()); };
    commands_["drag"] = [this](Arguments& line) {
      // The two are initialised from left to right, so the first point on the line is where the
      // drag starts. What follows them, if anything, is its duration.
      const Point from = line.point(), to = line.point();
      line.empty() ? player_.drag(from, to) : player_.drag(from, to, line.time());
    };
    commands_["pinch"] = [this](Arguments& line) {
      const Point center = line.point();
      player_.pinch(center, line.number(0.01, 100));
    };
    commands_["open"] = [this](Arguments& line) { open(line.word()); };
  }

  /// Plays a scene of the gallery in the game as it stands, which may be far from the veteran's town that the scene
  /// was written for: a step of it that cannot be taken here ends the scene, not the script.
  void open(const std::string& name) {
    // A name that no door bears throws outside the `try` below, so it fails the line, while a
    // scene that goes wrong only leaves a note in the output.
    const auto door = std::ranges::find(doors_, name, &GalleryScene::name);
    if (door == doors_.end()) throw Failure("no scene of the gallery that begins in the town is called \"{}\"", name);
    // A player's way in begins with a tap in the town, which takes none while its lessons hold it: a screen that a
    // door opened then would lie under a lesson that locks it. Nor while a main button's press waits to act, which
    // takes every touch meanwhile: the door's screen would lie under the map's panels or the press's own window.
    Game& game = player_.game();
    if (!game.SCENES.get<svcTown>().order_click.free()) {
      output_ << "# " << name << " went astray: the town's lessons hold it\n";
      return;
    }
    if (game.SCENES.get<svcDownPanel>().pressed()) {
      output_ << "# " << name << " went astray: a main button's press is about to act\n";
      return;
    }
    // The wait is inside as well, so a scene that fails while it settles also counts as astray. An
    // exception that is no `std::runtime_error` still passes through and fails the line.
    try {
      door->open(player_, game);
      player_.wait(player_.pause);
    } catch (const std::runtime_error& astray) {  // A `Failure`, or a scene's own "the world has no lair".
      output_ << "# " << name << " went astray: " << astray.what() << '\n';
    }
  }

  void learn_device() {
    commands_["type"] = [this](Arguments& line) { player_.type(line.text()); };
    commands_["key"] = [this](Arguments& line) {
      const std::string key = line.word();
      // Checked first, because the choice below would take any word other than back for enter.
      if (key != "back" && key != "enter") throw Failure("the keys are back and enter");
      player_.press(key == "back" ? Key::back : Key::enter);
    };
    commands_["wait"] = [this](Arguments& line) { player_.wait(line.time()); };
    commands_["skip"] = [this](Arguments& line) { player_.driver.skip(line.time()); };
    commands_["suspend"] = [this](Arguments&) { player_.suspend(); };
    commands_["resume"] = [this](Arguments&) { player_.resume(); };
    commands_["logout"] = [this](Arguments& line) {
      // `empty()` is asked before `word()`, so a bare `logout` takes no word and keeps the data.
      player_.game().libEXIT.start({.remove_data = !line.empty() && line.word() == "remove"});
      player_.wait(player_.pause);
    };
    commands_["recover"] = [this](Arguments&) { recover(player_); };
    // Does not wait now. It sets how long later commands such as `raw`, `disconnect`, `logout` and
    // `open` let the game run after they have acted.
    commands_["pause"] = [this](Arguments& line) { player_.pause = line.time(); };
    commands_["restart"] = [this](Arguments&) { player_.restart(); };
  }

  void learn_wire() {
    commands_["push"] = [this](Arguments& line) {
      const std::string message = line.text();
      // A slip in the script stops here instead of reaching the client as a broken message. `raw`
      // makes no such check and adds no frame either.
      if (!Json::parse(message)) throw Failure("the message is not JSON; raw sends anything");
      player_.push(message);
    };
    commands_["raw"] = [this](Arguments& line) {
      player_.wire.raw(line.text());
      // The bytes only lie ready until the client next reads, so it gets time to do that before
      // the next command looks at the result.
      player_.wait(player_.pause);
    };
    commands_["disconnect"] = [this](Arguments&) {
      player_.wire.disconnect();
      player_.wait(player_.pause);
    };
    commands_["reply"] = [this](Arguments& line) {
      // Taken in a statement of its own: the order in which a call's arguments are evaluated is
      // not fixed, and the name must leave the line before the body does. `delay` does the same.
      const std::string name = line.word();
      player_.wire.reply(name, line.text());
    };
    commands_["hostile"] = [this](Arguments& line) { player_.wire.turn_hostile(std::llround(line.number(0, 1e9))); };
    commands_["drop"] = [this](Arguments& line) { player_.wire.drop(line.word()); };
    commands_["delay"] = [this](Arguments& line) {
      const std::string name = line.word();
      player_.wire.delay(name, line.time());
    };
  }

  void learn_looking() {
    commands_["screens"] = [this](Arguments&) { print(player_.screens()); };
    commands_["texts"] = [this](Arguments&) { print_seen(Label::text); };
    commands_["pictures"] = [this](Arguments&) { print_seen(Label::picture); };
    commands_["nodes"] = [this](Arguments&) { print_seen(Label::name); };
    commands_["sent"] = [this](Arguments&) { print(player_.sent()); };
    commands_["missing"] = [this](Arguments&) { print(player_.missing()); };
    commands_["overlaps"] = [this](Arguments&) {
      for (const Overlap& overlap : find_overlaps(player_.game().engine.stage))
        output_ << overlap.line() << "\n  " << overlap.names() << '\n';
    };
    commands_["shot"] = [this](Arguments& line) { player_.shot(line.text(), shot_width_); };
  }

  void print(const auto& lines) {
    for (const auto& line : lines) output_ << line << '\n';
  }

  // The list runs from back to front, so of several lines with the same label the last is the node
  // that `spot` would choose.
  void print_seen(Label kind) {
    for (const Seen& seen : look(player_.game().engine.stage, kind)) output_ << seen.line() << '\n';
  }

  Client& player_;
  std::ostream& output_;
  std::optional<int> shot_width_;
  std::vector<GalleryScene> doors_;
  std::map<std::string, std::function<void(Arguments&)>> commands_;
};

}  // namespace

std::function<void(std::string_view)> make_interpreter(Client& player, std::ostream& output,
                                                       std::vector<GalleryScene> doors) {
  // `std::function` needs something that can be copied, and the interpreter must not move, so
  // copies of the function share one. It has no width for its shots.
  return [interpreter = std::make_shared<Interpreter>(player, output, std::nullopt, std::move(doors))](
             std::string_view line) { interpreter->run(Arguments(line)); };
}

void run_script(Client& player, std::istream& script, std::ostream& output, std::optional<int> shot_width,
                std::vector<GalleryScene> doors) {
  Interpreter interpreter(player, output, shot_width, std::move(doors));
  std::string line;
  // Empty lines and comments are counted too, so the number is the line's place in the script as
  // written.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      interpreter.run(Arguments(line));
    } catch (const std::exception& error) {
      throw Failure("line {}: {}", number, error.what());
    }
  }
}

}  // namespace brisolt::drive
