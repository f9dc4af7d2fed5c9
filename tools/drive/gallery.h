#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "drive/driver.h"

namespace brisolt::drive {

/// What is on the screen when a scene begins.
enum class From {
  town,         ///< A veteran's, free to use.
  first_load,   ///< A beginner's first moment after loading.
  title,        ///< The title screen of a first start.
  empty_stage,  ///< A game that has not started up and has no server.
};

struct Setup {
  From from = From::town;
  /// Scenes share a game as long as the screen can be put back. This says that the next one must not have it.
  bool changes_state = false;
  /// Overlaps that are meant, such as a ring around a name that is drawn on top on purpose (see `is_meant`).
  std::vector<std::string> overlaps;
};

struct GalleryScene {
  std::string name;
  Setup setup;
  std::function<void(Client& player, Game& game)> open;
};

/// The scenes of one area. The file `gallery/<area>.cpp` adds them, in `void gallery_<area>(Gallery&)`.
class Gallery {
 public:
  using Open = decltype(GalleryScene::open);

  /// The picture is taken a moment after `open` returns, and saved as `<area>-<name>.png`.
  void scene(std::string name, Open open) { scene(std::move(name), {}, std::move(open)); }
  void scene(std::string name, Setup setup, Open open) { scenes.push_back({std::move(name), setup, std::move(open)}); }

  std::vector<GalleryScene> scenes;
};

}  // namespace brisolt::drive
