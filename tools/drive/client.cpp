/*
 * Drives one game as its player would: gestures, typing and keys go into the engine's input, and
 * the stage is searched for what the screen shows. Time passes only through the driver, so nearly
 * every action ends by waiting for a pause in which the game can react. Searches and waits go
 * through `await`, which throws a `Failure` when its limit runs out. The game can be destroyed and
 * built again within one client, while the wire, the device, the settings and the seed stay.
 */
#include "drive/client.h"

#include "app/start_up.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "drive/driver.h"
#include "drive/failure.h"
#include "engine/base/missing_assets.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace brisolt::drive {
namespace {

constexpr Millis tap_time = 60;
constexpr Millis pinch_time = 400;
constexpr Millis search_time = 3000;
constexpr double pinch_reach = 100;  ///< From the centre to each finger, when they are closest.

/// One from which the game picks this language at its first start.
std::string locale_for(Language language) {
  switch (language) {
    case Language::ru: return "ru_RU";
    case Language::ua: return "uk_UA";
    case Language::far: return "fa_IR";
    case Language::international: break;
  }
  return "en_US";
}

// The adjustment comes after the fields taken from the options, and validation comes last, so it
// checks the settings as the game will get them.
Settings personalised(Settings settings, const ClientOptions& options) {
  settings.DEVICE_ID = options.name;
  settings.FAKE_MAIL = options.name + "@example.com";
  settings.locale = locale_for(options.language);
  settings.width = options.size.width;
  settings.height = options.size.height;
  settings.safe_area = options.safe_area;
  call(options.adjust, settings);
  validate(settings);
  return settings;
}

}  // namespace

Client::Client(Driver& owner, const ClientOptions& options, Settings settings, std::uint64_t seed)
    : driver(owner),
      wire(owner.link(), owner.clock()),
      settings_(personalised(std::move(settings), options)),
      seed_(seed),
      starts_up_(options.start_up) {
  // Filled in before `launch`, which hands the device to the new game.
  device.identity = {.platform_name = settings_.platform_name,
                     .environment = settings_.ENVIRONMENT,
                     .id = settings_.DEVICE_ID,
                     .locale = settings_.locale};
  launch();
}

// Runs before the members are destroyed, so pending requests are dropped while the game still
// exists.
Client::~Client() { wire.abandon_requests(); }

// Uses the stored settings and seed, so a restart builds the game from the same ones. A new game
// has had no suspend event, hence the cleared flag. Without `starts_up_` the game is built but
// neither started up nor sent the start event.
void Client::launch() {
  game_ = std::make_unique<Game>(settings_, Platform{driver.clock(), wire, device, driver.pictures()}, seed_);
  suspended_ = false;
  if (starts_up_) {
    start_up(*game_);
    game_->engine.on_system_event.emit(SystemEvent::start);
  }
  game_->engine.wait_for_workers();
}

// The order matters: the game hears of the exit while it is whole, then its pending requests and
// device callbacks are dropped, so that none of them reaches it once it is destroyed. The link
// settles last. `game_` is null afterwards, so a `launch` has to follow before anything else uses
// it.
void Client::shut_down() {
  game_->engine.on_system_event.emit(SystemEvent::exit);
  wire.abandon_requests();
  device.abandon_callbacks();
  game_.reset();
  driver.link().settle();
}

void Client::turn() {
  // A game that has asked to quit gets no more turns, but it stays in memory and can still be
  // looked at.
  if (game_->engine.quit_requested()) return;
  game_->engine.turn();
  // Like the network, the workers come to rest before the clock moves on.
  game_->engine.wait_for_workers();
}

void Client::tap(Point position) { hold(position, tap_time); }

void Client::tap_text(std::string_view text) { tap(find(Label::text, text).bounds.center()); }

void Client::tap_key(std::string_view text_key) { tap_text(game_->TEXTS(text_key)); }

void Client::tap_picture(std::string_view picture) { tap(find(Label::picture, picture).bounds.center()); }

void Client::tap_node(std::string_view name) { tap(find(Label::name, name).bounds.center()); }

void Client::tap(const Handle<>& node) {
  if (!node) throw Failure("the node to tap is gone");
  tap(node->screen_bounds().center());
}

// A stroke that ends where it began, so `gesture` sends its touch and its lift with no movement
// between them.
void Client::hold(Point position, Millis time) { gesture({{position, position}}, time); }

void Client::drag(Point from, Point to, Millis time) { gesture({{from, to}}, time); }

// One finger rests for `hold` before it moves, which `gesture` cannot do. The last step has a
// progress of exactly 1, so the finger reaches `to` before it lifts.
void Client::long_drag(Point from, Point to, Millis hold, Millis time) {
  game_->engine.input.touch(TouchPhase::began, 0, from);
  wait(hold);
  const Millis steps = std::max<Millis>(1, time / Driver::frame);
  for (Millis step = 1; step <= steps; ++step) {
    wait(Driver::frame);
    game_->engine.input.touch(TouchPhase::moved, 0, from + (to - from) * (static_cast<double>(step) / steps));
  }
  game_->engine.input.touch(TouchPhase::ended, 0, to);
  wait(pause);
}

// Two fingers move along a horizontal line through the centre, and the nearer end of their way is
// `pinch_reach` from it. A factor of 2 takes each from 100 to 200, and a factor of 0.5 from 200 to
// 100. The factor must be above zero, since it divides.
void Client::pinch(Point center, double factor) {
  const Point before{pinch_reach / std::min(factor, 1.0), 0};
  const Point after = before * factor;
  gesture({{center - before, center - after}, {center + before, center + after}}, pinch_time);
}

// All fingers go down together, move in step once per frame, and lift together. The position in
// the list serves as the finger's number. Even a time shorter than a frame gets one step, so a
// moving finger reaches its end before it lifts.
void Client::gesture(const std::vector<Stroke>& fingers, Millis time) {
  const auto touch = [&](TouchPhase phase, double progress) {
    for (int finger = 0; finger < std::ssize(fingers); ++finger) {
      const auto [from, to] = fingers[finger];
      // A finger that stays in place sends no moves, but it still goes down and lifts.
      if (phase != TouchPhase::moved || from != to)
        game_->engine.input.touch(phase, finger, from + (to - from) * progress);
    }
  };
  touch(TouchPhase::began, 0);
  const Millis steps = std::max<Millis>(1, time / Driver::frame);
  for (Millis step = 1; step <= steps; ++step) {
    wait(Driver::frame);
    touch(TouchPhase::moved, static_cast<double>(step) / steps);
  }
  touch(TouchPhase::ended, 1);
  wait(pause);
}

void Client::type(std::string_view text) {
  if (!game_->engine.input.keyboard_taken()) throw Failure("no text field has the keyboard");
  game_->engine.input.type(text);
  wait(pause);
}

void Client::press(Key key) {
  for (const bool down : {true, false}) game_->engine.input.key({.key = key, .down = down});
  wait(pause);
}

void Client::push(std::string_view json) {
  wire.push(json);
  wait(pause);
}

void Client::suspend() {
  // The exchange lets the event out only on a change of state, so a second call in a row just
  // waits.
  if (!std::exchange(suspended_, true)) game_->engine.on_system_event.emit(SystemEvent::suspend);
  wait(pause);
}

void Client::resume() {
  if (std::exchange(suspended_, false)) game_->engine.on_system_event.emit(SystemEvent::resume);
  wait(pause);
}

void Client::restart() {
  shut_down();
  launch();
  wait(pause);
}

void Client::wait(Millis time) { driver.wait(time); }

void Client::wait_for(Scene screen) {
  await(
      name_of(screen), [&] { return is_open(screen); }, Driver::patience);
}

void Client::wait_for_text(std::string_view text) {
  await(
      fmt::format("\"{}\"", text), [&] { return shows(text); }, Driver::patience);
}

void Client::await(std::string_view what, const std::function<bool()>& condition, Millis limit) {
  // The condition is tested by the driver as time passes. On failure the message lists the open
  // screens and the texts in view, to show where the game was instead.
  if (driver.wait_for(condition, limit)) return;
  throw Failure("waited in vain for {}; screens: {}; texts: {}", what, fmt::join(screens(), " "),
                fmt::join(texts(), " | "));
}

std::vector<std::string> Client::screens() const {
  std::vector<std::string> names;
  for (const Scene screen : game_->SCENES.get_list()) names.emplace_back(name_of(screen));
  return names;
}

bool Client::is_open(Scene screen) const { return game_->SCENES.is_showed(screen); }

std::vector<std::string> Client::labels(Label kind) const {
  std::vector<std::string> all;
  for (Seen& seen : look(game_->engine.stage, kind)) all.push_back(std::move(seen.label));
  return all;
}

std::vector<std::string> Client::texts() const { return labels(Label::text); }

std::vector<std::string> Client::pictures() const { return labels(Label::picture); }

// Looks once at the stage as it is now, without letting time pass, unlike `find`.
bool Client::shows(std::string_view text) const { return spot(game_->engine.stage, Label::text, text).has_value(); }

bool Client::shows_node(std::string_view name) const {
  return spot(game_->engine.stage, Label::name, name).has_value();
}

bool Client::shows_key(std::string_view text_key) const { return shows(game_->TEXTS(text_key)); }

bool Client::shows_picture(std::string_view picture) const {
  return spot(game_->engine.stage, Label::picture, picture).has_value();
}

// Waits up to `search_time` for the label, so a tap may be asked for before its target is there.
// The condition keeps what it saw, and `await` throws if it never held, so `seen` has a value at
// the return.
Seen Client::find(Label kind, std::string_view label) {
  const Stage& stage = game_->engine.stage;
  std::optional<Seen> seen;
  const auto appears = [&] {
    seen = seek(stage, kind, label);
    return seen.has_value();
  };
  await(fmt::format("\"{}\"", label), appears, search_time);
  return *seen;
}

std::vector<std::string> Client::missing() const {
  const auto& lines = game_->engine.missing.list();
  return {lines.begin(), lines.end()};
}

void Client::shot(const std::filesystem::path& file, std::optional<int> pixel_width) const {
  if (!game_->engine.screenshot(file, pixel_width)) throw Failure("cannot save a picture as {}", file.string());
}

std::vector<Sent> Client::sent() {
  std::vector<Sent> all = wire.sent();
  // The chat reads are left out by name, so that a caller sees just the other requests.
  std::erase_if(all, [](const Sent& each) {
    return each.name == "chat.get_main" || each.name == "chat.get_alliance" || each.name == "chat.get_main_last" ||
           each.name == "chat.get_alliance_last";
  });
  return all;
}

}  // namespace brisolt::drive
