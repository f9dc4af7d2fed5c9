/*
 * Builds the engine's parts in one place, shows them through the public references, and drives
 * them turn by turn. A turn takes in what has arrived from outside, then moves the timers and
 * tweens, then sweeps the stage. Drawing is apart from this: `run` makes a renderer for the
 * window, while the captures use that one or make their own without a window.
 */
#include "engine/engine.h"

#include "engine/base/unhandled_errors.h"

#include "engine/audio/audio.h"
#include "engine/base/file_writer.h"
#include "engine/base/missing_assets.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/pictures/codec.h"
#include "engine/pictures/picture_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"
#include "engine/widgets/system_dialogs.h"
#include "engine/window/window.h"

namespace brisolt {

// Members are built from top to bottom and destroyed from bottom to top. So `settings` precedes
// the parts that read it, `disk` outlives the others, and `renderer` goes before the stage it
// draws.
struct Engine::Parts {
  // The engine's public references are not yet bound while this runs, as `parts_` is initialised
  // before them.
  Parts(Engine& engine, EngineSettings engine_settings, const Platform& platform)
      : settings(std::move(engine_settings)),
        random(settings.seed),
        scheduler(platform.clock),
        stage(engine, settings, missing, platform.pictures),
        input(stage),
        audio(platform.clock, missing, settings.assets / "music", settings.sound),
        dialogs(stage) {}

  /// The window's renderer, or else one without a window, made now. Null when the machine cannot draw.
  Renderer* any_renderer() {
    if (!renderer) {
      if (auto context = GlContext::offscreen(1, 1)) renderer.emplace(std::move(context), stage);
    }
    return renderer ? &*renderer : nullptr;
  }

  FileWriter disk;
  EngineSettings settings;
  Random random;
  MissingAssets missing;
  Scheduler scheduler;
  Stage stage;
  Input input;
  Audio audio;
  SystemDialogs dialogs;
  UnhandledErrors errors;
  std::optional<Renderer> renderer;
  bool quit_requested = false;
};

Engine::Engine(EngineSettings engine_settings, Platform platform)
    : parts_(std::make_unique<Parts>(*this, std::move(engine_settings), platform)),
      settings(parts_->settings),
      clock(platform.clock),
      network(platform.network),
      device(platform.device),
      random(parts_->random),
      missing(parts_->missing),
      scheduler(parts_->scheduler),
      stage(parts_->stage),
      input(parts_->input),
      audio(parts_->audio),
      dialogs(parts_->dialogs),
      disk(parts_->disk),
      errors(parts_->errors) {}

// The nodes go while everything that they may call is still there.
Engine::~Engine() { stage.clear(); }

bool Engine::run() {
  // A renderer left by an earlier screenshot goes first; `emplace` would destroy it only after the
  // window's context had been made.
  parts_->renderer.reset();
  auto context = GlContext::in_window(settings.title, settings.content);
  if (!context) return false;
  Window(*this, parts_->renderer.emplace(std::move(context), stage)).run();
  parts_->renderer.reset();
  return true;
}

void Engine::turn() {
  errors.guard("the network's replies", [this] { network.poll(); });
  errors.guard("the device's answers", [this] { device.poll(); });
  errors.guard("the sounds' callbacks", [this] { audio.update(); });
  errors.guard("the disk's news", [this] {
    // Tests for news, not for failure: a false value is emitted too, when saves work again.
    if (const auto failing = disk.take_news()) on_saves_failing.emit(*failing);
  });
  errors.guard("the timers and tweens", [this] { scheduler.advance(); });
  stage.sweep();
}

void Engine::wait_for_workers() {
  stage.pictures().wait();
  disk.wait();
}

// Does no more than raise a flag, so a turn in progress runs to its end.
void Engine::quit() { parts_->quit_requested = true; }

bool Engine::quit_requested() const { return parts_->quit_requested; }

bool Engine::screenshot(const std::filesystem::path& file, std::optional<int> pixel_width) {
  Renderer* renderer = parts_->any_renderer();
  if (!renderer) return false;
  const double width = pixel_width ? *pixel_width : settings.content.width;
  // Keeps the content's shape: 540 wide from 1080 by 1920 gives 540 * 1920 / 1080 = 960 high.
  const auto bitmap = renderer->snapshot({width, width * settings.content.height / settings.content.width});
  return bitmap && save_png(*bitmap, file);
}

std::optional<std::string> Engine::capture_jpeg(const Handle<>& node, Bounds area, Size pixels, int quality) {
  // A node that has gone gives nothing, and no renderer is made for it.
  Renderer* renderer = node ? parts_->any_renderer() : nullptr;
  const auto bitmap = renderer ? renderer->capture(*node.get(), area, pixels) : std::nullopt;
  return bitmap ? encode_jpeg(*bitmap, quality) : std::nullopt;
}

}  // namespace brisolt
