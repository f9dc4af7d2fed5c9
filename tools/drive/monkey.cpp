#include "drive/monkey.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <set>

#include "core/game.h"
#include "drive/client.h"
#include "drive/script.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace brisolt::drive {
namespace {

constexpr int actions_between_checks = 300;

/// Thinks up the next line of the script.
class Monkey {
 public:
  Monkey(Client& player, std::uint64_t seed) : player_(player), random_(seed) {}

  std::string next() {
    if (std::exchange(suspended_, false)) return "resume";
    if (player_.game().engine.quit_requested()) return "restart";
    if (player_.game().engine.input.keyboard_taken() && chance(60)) return typing();

    if (chance(62)) return "tap " + at_control();
    if (chance(25)) return "tap " + anywhere();
    if (chance(30)) return fmt::format("drag {} {} {}", chance(50) ? at_control() : anywhere(), anywhere(), 100);
    if (chance(35)) return "key back";
    if (chance(20)) return fmt::format("pinch {} {:.2f}", anywhere(), random_.real(0.3, 3));
    if (chance(45)) return fmt::format("pause {}", random_.pick(std::array{0, 20, 60, 200, 400}));
    if (chance(70)) return fmt::format("wait {}", random_.between(1, 2000));
    if (chance(60)) return fmt::format("skip {}", random_.between(2, 40) * 1000);
    if (chance(60)) return suspended_ = true, "suspend";
    return random_.pick(std::array{"logout", "logout remove", "restart"});
  }

 private:
  bool chance(int percent) { return random_.between(1, 100) <= percent; }

  std::string typing() {
    if (chance(35)) return "key enter";
    return fmt::format("type {}", random_.pick(std::array{"7", "250", "-3", "99999999999999999999", "lord_9",
                                                          "a b/../c", "Ёжик", "سلام", "x@y.zz", "%s{}"}));
  }

  std::string anywhere() {
    const Metrics& screen = player_.game().metrics;
    const double x = random_.real(0, screen.FULL_W);
    return fmt::format("{:.0f} {:.0f}", x, random_.real(0, screen.FULL_H));
  }

  /// The centre of a control that is on the screen and that a touch there would reach.
  std::string at_control() {
    const Game& game = player_.game();
    const Bounds screen{0, 0, game.metrics.FULL_W, game.metrics.FULL_H};
    auto controls = game.engine.input.listening_nodes();
    while (!controls.empty()) {
      const auto control = controls.begin() + random_.between(0, static_cast<int>(controls.size()) - 1);
      const Point center = (*control)->screen_bounds().center();
      if (screen.contains(center) && std::ranges::count(game.engine.input.receivers_at(center), *control) > 0) {
        return fmt::format("{:.0f} {:.0f}", center.x, center.y);
      }
      controls.erase(control);
    }
    return anywhere();
  }

  Client& player_;
  Random random_;
  bool suspended_ = false;
};

}  // namespace

bool run_monkey(Client& player, const MonkeyOptions& options, std::ostream& output) {
  const std::string script_file = fmt::format("monkey-{}.script", options.seed);
  std::ofstream script(script_file);
  std::set<std::string> reached;
  const auto interpret = make_interpreter(player, output);
  const auto play = [&](const std::string& line) {
    script << line << std::endl;
    interpret(line);
    for (std::string& screen : player.screens()) reached.insert(std::move(screen));
  };

  try {
    Monkey monkey(player, options.seed);
    play("signin");
    for (int done = 0; done < options.actions; done += actions_between_checks) {
      if (options.hostile) play(fmt::format("hostile {}", (options.seed * 7919 + done) % 1'000'000'000));
      for (int count = std::min(actions_between_checks, options.actions - done); count > 0; --count)
        play(monkey.next());
      play("recover");
    }
  } catch (const std::exception& fault) {
    output << files::read(script_file).value_or("") << "# failed: " << fault.what() << '\n';
    return false;
  }

  std::filesystem::remove(script_file);
  output << fmt::format("{} actions; screens reached: {}\n", options.actions, fmt::join(reached, " "));
  return true;
}

}  // namespace brisolt::drive
