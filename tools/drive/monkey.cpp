#include "drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <vector>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/scene.h"
#include "drive/client.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace brisolt::drive {
namespace {

constexpr int actions_between_checks = 300;

/// Parts of the frame that come with the town and the loading, not screens that a player opens.
constexpr std::array frame{Scene::LOADER, Scene::UP_PANEL, Scene::DOWN_PANEL, Scene::MUSIC};

/// Every key of the registry but the frame's, so that a screen counts as soon as it is built.
std::vector<Scene> reachable_screens() {
#define BRISOLT_KEY(key) Scene::key,
  static constexpr std::array every{BRISOLT_SCENES(BRISOLT_KEY)};
#undef BRISOLT_KEY
  std::vector<Scene> screens;
  std::ranges::copy_if(every, std::back_inserter(screens),
                       [](Scene key) { return std::ranges::find(frame, key) == frame.end(); });
  return screens;
}

/// The screens that have been open, each after the action that opened it. What closes in the same breath as it
/// opens, as a screen that is not built yet does, has not been reached.
class Reached {
 public:
  void note(const Game& game) {
    const auto& history = game.SCENES.get_history();
    if (&game != game_ || history.size() < seen_) seen_ = 0;
    game_ = &game;
    for (std::size_t at = seen_; at < history.size(); ++at) {
      const auto& entry = history[at];
      if (entry.action != libScenes::HistoryEntry::Action::show) continue;
      const bool closed_at_once = at + 1 < history.size() && history[at + 1].scenes == entry.scenes &&
                                  history[at + 1].action == libScenes::HistoryEntry::Action::hide;
      if (!closed_at_once) screens_.insert(entry.scenes);
    }
    seen_ = history.size();
    for (const Scene key : game.SCENES.get_list()) screens_.insert(key);
  }

  std::string report() const {
    std::vector<std::string_view> reached, missed;
    const auto reachable = reachable_screens();
    for (const Scene key : reachable) (screens_.contains(key) ? reached : missed).push_back(name_of(key));
    return fmt::format("screens reached, {} of {}: {}\nscreens not reached: {}\n", reached.size(), reachable.size(),
                       fmt::join(reached, " "), missed.empty() ? "none" : fmt::format("{}", fmt::join(missed, " ")));
  }

 private:
  const Game* game_ = nullptr;
  std::size_t seen_ = 0;
  std::set<Scene> screens_;
};

/// Thinks up the next line of the script.
class Monkey {
 public:
  Monkey(Client& player, std::uint64_t seed, const std::vector<GalleryScene>& doors) : player_(player), random_(seed) {
    for (const GalleryScene& door : doors) doors_.push_back(door.name);
    // Each door once before any twice, in an order of the seed's.
    for (std::size_t at = doors_.size(); at > 1; --at)
      std::swap(doors_[at - 1], doors_[random_.between(0, static_cast<int>(at) - 1)]);
  }

  std::string next() {
    if (std::exchange(suspended_, false)) return "resume";
    const Game& game = player_.game();
    if (game.engine.quit_requested()) return "restart";
    if (game.engine.input.keyboard_taken() && chance(60)) return typing();
    if (!doors_.empty() && game.SCENES.top() == Scene::TOWN && chance(30))
      return "open " + doors_[next_door_++ % doors_.size()];

    if (chance(55)) return "tap " + at_control();
    if (chance(30)) return "tap " + at_picture();
    if (chance(15)) return toward_control();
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
    // Half the time the pick is among the controls that the last action brought, as a player goes on with what has
    // just opened: the buttons around a building, a ring menu, a box.
    auto now = controls;
    if (chance(50)) {
      const auto old = std::stable_partition(controls.begin(), controls.end(), [&](const Handle<>& control) {
        return std::ranges::find(before_, control) == before_.end();
      });
      if (old != controls.begin()) controls.erase(old, controls.end());
    }
    before_ = std::move(now);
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

  /// The middle of something drawn: a building of the town, a thing on the map, which answer a tap on the ground
  /// under them, not a control of their own.
  std::string at_picture() {
    const auto pictures = look(player_.game().engine.stage, Label::picture);
    if (pictures.empty()) return anywhere();
    const Point center = pictures[random_.between(0, static_cast<int>(pictures.size()) - 1)].bounds.center();
    return fmt::format("{:.0f} {:.0f}", center.x, center.y);
  }

  /// A swipe that brings a control beyond the edge into sight, as a player pans the town, the map or a list to it.
  std::string toward_control() {
    const Game& game = player_.game();
    const Bounds screen{0, 0, game.metrics.FULL_W, game.metrics.FULL_H};
    std::vector<Point> beyond;
    for (const auto& control : game.engine.input.listening_nodes()) {
      const Point center = control->screen_bounds().center();
      if (!screen.contains(center)) beyond.push_back(center);
    }
    if (beyond.empty()) return fmt::format("drag {} {} {}", anywhere(), anywhere(), 300);
    const Point middle = screen.center(), target = beyond[random_.between(0, static_cast<int>(beyond.size()) - 1)];
    const auto clamp = [](double value, double limit) { return std::clamp(value, limit * 0.05, limit * 0.95); };
    const Point to{clamp(middle.x - (target.x - middle.x), screen.right),
                   clamp(middle.y - (target.y - middle.y), screen.bottom)};
    return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {}", middle.x, middle.y, to.x, to.y, 400);
  }

  Client& player_;
  Random random_;
  std::vector<std::string> doors_;
  std::size_t next_door_ = 0;
  bool suspended_ = false;
  /// The controls at the last pick. Handles, not addresses: a control that has gone since may leave its address to a
  /// new one, which would then pass for old in one run and not in the next.
  std::vector<Handle<>> before_;
};

}  // namespace

bool run_monkey(Client& player, const MonkeyOptions& options, std::ostream& output) {
  const std::string script_file = fmt::format("monkey-{}.script", options.seed);
  std::ofstream script(script_file);
  Reached reached;
  const auto interpret = make_interpreter(player, output, options.doors);
  const auto play = [&](const std::string& line) {
    script << line << std::endl;
    interpret(line);
    reached.note(player.game());
  };

  try {
    Monkey monkey(player, options.seed, options.doors);
    play("signin");
    for (int done = 0; done < options.actions; done += actions_between_checks) {
      if (options.hostile) play(fmt::format("hostile {}", (options.seed * 7919 + done) % 1'000'000'000));
      for (int count = std::min(actions_between_checks, options.actions - done); count > 0; --count)
        play(monkey.next());
      play("recover");
    }
  } catch (const std::exception& fault) {
    output << files::read(script_file).value_or("") << "# failed: " << fault.what() << '\n' << reached.report();
    return false;
  }

  if (!options.keep_script) std::filesystem::remove(script_file);
  output << fmt::format("{} actions\n", options.actions) << reached.report();
  return true;
}

}  // namespace brisolt::drive
