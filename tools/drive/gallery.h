#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "drive/driver.h"

namespace brisolt {
struct Army;
struct Building;
}  // namespace brisolt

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
  /// Whether a script or the monkey may take the scene as its way into a screen, in a town at play. Not when the scene
  /// puts up what only its own caller takes down again (the loading overlay, the busy indicator, a welcome without
  /// the load behind it), leaves controls of an object that it does not keep, or writes the lessons' progress to show
  /// a step (in the middle of play that puts a player where no play leads).
  bool door = true;
  /// Scenes that name one road, such as the lessons', lie on one play along it: each goes on from where the one just
  /// before it left the game, when that one was on the road too and went well, and from `from` otherwise. Its `open`
  /// must reach its point from either, so that a scene shot alone shows what it shows in the whole run.
  std::string_view road;
};

struct GalleryScene {
  std::string name;
  Setup setup;
  std::function<void(Client& player, Game& game)> open;
};

// What a scene takes from the player's records. A scene may also run in a town other than the veteran's, as the
// monkey's, where what it takes can be missing: that fails the scene, as a step that cannot be taken does.
Building& building_at(Game& game, int slot);
Army& army_at(Game& game, int position);

/// The scenes of one area. The file `gallery/<area>.cpp` adds them, in `void gallery_<area>(Gallery&)`.
class Gallery {
 public:
  using Open = decltype(GalleryScene::open);

  /// The picture is taken a moment after `open` returns, and saved as `<area>-<name>.png`.
  void scene(std::string name, Open open) { scene(std::move(name), {}, std::move(open)); }
  void scene(std::string name, Setup setup, Open open) {
    scenes.push_back({std::move(name), std::move(setup), std::move(open)});
  }

  std::vector<GalleryScene> scenes;
};

}  // namespace brisolt::drive
