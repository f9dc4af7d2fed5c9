#pragma once

// A screen, in its two forms: "SC" fills the screen and leaves by its back button, any other type is a box over a
// veil that leaves by its close button or a touch on the veil. Copy this pair into the area's folder as
// `svc_<name>.*`, give it a key of its own in `src/core/scene.h` (in place of `NAME`), and draw its content where
// the caption and the example text stand. `docs/architecture.md`, "Adding a screen", tells the rest.

#include <optional>
#include <string>

#include "ui/kit/window.h"

namespace brisolt {

class svcExample final : public Window {
 public:
  static constexpr Scene key = Scene::NAME;
  using Window::Window;

  struct Params {
    std::string type = "SC";
    std::optional<std::string> val;  ///< Shown in the example text.
  };
  /// Opened by its name: `game.SCENES.show(&svcExample::create, {.type = "SC"})`. The registry opens it only once.
  void create(const Params& params);
  /// Takes the parameters again unless `keep` is set, and then shows `val` when they carry it.
  void refresh(const Params& params, bool keep = false);

  bool full_screen() const { return type_ == "SC"; }

  struct {
    Handle<Text> example;
  } GUI;

 private:
  void init(const Params& params);

  std::string type_ = "SC";
  std::string val_ = "Example";
};

}  // namespace brisolt
