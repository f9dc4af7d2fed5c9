#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene.h"
#include "drive/options.h"
#include "drive/sight.h"
#include "drive/wire.h"
#include "engine/device/recording_device.h"
#include "engine/input/events.h"

namespace brisolt {
class Game;
}

namespace brisolt::drive {

class Driver;

/// A player with a device, on which the real game runs. What cannot be done throws a `Failure` that says what was on
/// the screen instead.
class Client {
 public:
  Client(Driver& owner, const ClientOptions& options, Settings settings, std::uint64_t seed);
  ~Client();

  /// Another object after each `restart`.
  Game& game() const { return *game_; }

  /// Through the title screen, until the town is free to use: whatever greets the player is closed.
  void sign_in();
  /// The same, but only until loading ends.
  void sign_in_and_load();
  /// The rest of `sign_in`.
  void dismiss_greetings();

  // Touches go through the real hit testing, so they land on whatever lies on top. After each, `pause` goes by.

  void tap(Point position);
  /// These wait a little for their target, and scroll to it if it is in a list. See `spot` for how it is chosen.
  void tap_text(std::string_view text);
  /// By its key in the text store, so in any language.
  void tap_key(std::string_view text_key);
  void tap_picture(std::string_view picture);
  void tap_node(std::string_view name);
  void tap(const Handle<>& node);
  void hold(Point position, Millis time);
  void drag(Point from, Point to, Millis time = 300);
  /// Holds the finger still for `hold` before it moves, as for picking something up.
  void long_drag(Point from, Point to, Millis hold, Millis time = 300);
  /// Two fingers beside `center` end `factor` times as far apart as they began.
  void pinch(Point center, double factor);
  void type(std::string_view text);
  void press(Key key);
  void back() { press(Key::back); }

  /// A socket message from the server. `wire` has the other ways to make the server act.
  void push(std::string_view json);

  /// Minimises and restores the window.
  void suspend();
  void resume();
  /// Quits, and starts again with the same files.
  void restart();

  /// Time passes for the server and the other clients too.
  void wait(Millis time);
  void wait_for(Scene screen);
  void wait_for_text(std::string_view text);

  /// In the order of opening.
  std::vector<std::string> screens() const;
  bool is_open(Scene screen) const;
  /// What can be seen, back to front.
  std::vector<std::string> texts() const;
  std::vector<std::string> pictures() const;
  /// Whether a text that can be seen contains this.
  bool shows(std::string_view text) const;
  bool shows_key(std::string_view text_key) const;
  bool shows_picture(std::string_view picture) const;
  /// A node of that name is in sight now.
  bool shows_node(std::string_view name) const;
  /// Waits and scrolls as a tap does.
  Seen find(Label kind, std::string_view label);

  /// Requests and commands since it was last asked, but for the live chat's polls, which go every two seconds while
  /// its strip is up. `wire.sent()` has them too.
  std::vector<Sent> sent();
  /// The pictures, sounds and texts that were asked for and not found.
  std::vector<std::string> missing() const;
  /// Nothing is ever drawn but for this.
  void shot(const std::filesystem::path& file, std::optional<int> pixel_width = {}) const;

  Driver& driver;
  Wire wire;
  RecordingDevice device;
  /// Long enough for a reply, a window's entrance and a button's lock. At 0 an action takes a single turn.
  Millis pause = 600;

 private:
  friend class Driver;

  struct Stroke {
    Point from;
    Point to;
  };

  void launch();
  void shut_down();
  void turn();
  void gesture(const std::vector<Stroke>& fingers, Millis time);
  std::vector<std::string> labels(Label kind) const;
  void await(std::string_view what, const std::function<bool()>& condition, Millis limit);

  Settings settings_;
  std::uint64_t seed_;
  bool starts_up_;
  bool suspended_ = false;
  std::unique_ptr<Game> game_;
};

}  // namespace brisolt::drive
