#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Audio;
class Device;
class FileWriter;
class Input;
class MissingAssets;
class Network;
class Random;
class Scheduler;
class SharedPictures;
class SystemDialogs;
class UnhandledErrors;
enum class SystemEvent;

struct EngineSettings {
  std::string title;
  Size content{1080, 1920};
  std::optional<Bounds> safe_area;  ///< The whole content when absent.
  std::filesystem::path assets;     ///< Holds `images`, `music` and `fonts`.
  std::filesystem::path documents;  ///< Where the application keeps its own files.
  std::uint64_t seed = 0;
  bool sound = false;  ///< Whether to open the audio device.
};

/// The world outside the program, which outlives the engine. A test brings its own.
struct Platform {
  const Clock& clock;
  Network& network;
  Device& device;
  /// Shared with other engines that show the same images, as a driver's games one after another. Null for a store of
  /// the engine's own.
  SharedPictures* pictures = nullptr;
};

/// Everything that a game stands on. It needs neither a window nor a graphics context until it is asked to draw, and
/// any number of engines can live in one process.
class Engine {
  struct Parts;
  std::unique_ptr<Parts> parts_;

 public:
  Engine(EngineSettings engine_settings, Platform platform);
  ~Engine();

  /// Opens the window and runs turns and frames until `quit`. False, with the reason logged, when there is no display.
  [[nodiscard]] bool run();
  /// One turn without drawing: network replies, audio callbacks, timers, tweens and frame callbacks.
  void turn();
  /// Until the workers have decoded and written all that they were given. The game never waits for them; a driver
  /// that holds its clock still does, so that a run comes out the same every time.
  void wait_for_workers();
  void quit();
  bool quit_requested() const;

  /// Draws the stage into a PNG file, `pixel_width` wide or else one pixel to the unit.
  [[nodiscard]] bool screenshot(const std::filesystem::path& file, std::optional<int> pixel_width = {});
  /// The bytes of a JPEG that shows `area` of the screen, with only this node drawn, at exactly `pixels`.
  std::optional<std::string> capture_jpeg(const Handle<>& node, Bounds area, Size pixels, int quality);

  const EngineSettings& settings;
  const Clock& clock;
  Network& network;
  Device& device;
  Random& random;
  MissingAssets& missing;
  Scheduler& scheduler;
  Stage& stage;
  Input& input;
  Audio& audio;
  SystemDialogs& dialogs;
  /// Writes the application's files off the game's thread. It outlives the rest of the engine.
  FileWriter& disk;
  /// Where what escapes a turn goes.
  UnhandledErrors& errors;

  Signal<SystemEvent> on_system_event;
  /// Whether the saves of `disk` fail, each time that changes: a full disk, a folder that cannot be written.
  Signal<bool> on_saves_failing;
};

}  // namespace brisolt
