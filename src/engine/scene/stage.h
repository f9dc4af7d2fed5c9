#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Engine;
class FontLibrary;
class MissingAssets;
class PictureLibrary;
class SharedPictures;
struct EngineSettings;

/// The tree of all nodes.
class Stage {
 public:
  /// The engine is still being built, and is only remembered.
  Stage(Engine& engine, const EngineSettings& settings, MissingAssets& missing, SharedPictures* pictures = nullptr);
  ~Stage();

  Engine& engine() const;
  /// The game's nodes. Its coordinates are the screen's, in content units.
  Handle<Group> root() const;
  /// Alerts and the busy indicator, above the root.
  Handle<Group> overlay() const;

  void set_default_font(std::string font);
  /// Gives every paragraph its base direction, from the next change of its text on.
  void set_right_to_left(bool right_to_left);
  bool right_to_left() const { return right_to_left_; }
  /// The least width and height, in content units, of the area through which a finger reaches a node that asks for
  /// room (`Node::make_roomy`), however small it is drawn.
  void set_fingertip(double size) { fingertip_ = size; }
  double fingertip() const { return fingertip_; }

  /// The size of a picture in pixels, without loading it. Nothing, and no complaint, when it cannot be had.
  std::optional<Size> picture_size(std::string_view picture);
  /// Drops what is remembered of a picture whose file has changed.
  void forget_picture(std::string_view picture);

  /// The nodes in the root and the overlay, at any depth.
  std::size_t node_count() const;

  /// The frames to come are shown only once they lack no picture that is still being decoded, as the first frame is,
  /// for the renderer's patience at most: a screen that opens over another keeps that one in sight until its own
  /// large pictures have come, rather than show what lies on them over black.
  void await_pictures();
  /// Since when frames have waited for their pictures, while they do.
  std::optional<Millis> pictures_awaited_since() const { return pictures_awaited_since_; }
  /// Once a frame is whole, or has waited long enough.
  void stop_awaiting_pictures() { pictures_awaited_since_.reset(); }

  // The rest is for the engine itself.

  PictureLibrary& pictures() const { return *pictures_; }
  FontLibrary& fonts() const { return *fonts_; }
  /// Grows with every change that might be seen.
  std::uint64_t revision() const { return revision_; }
  /// Frees the removed nodes. No listener may be running.
  void sweep();
  /// Removes and frees every node but the root and the overlay.
  void clear();

 private:
  friend class Node;

  Engine& engine_;
  std::unique_ptr<PictureLibrary> pictures_;
  std::unique_ptr<FontLibrary> fonts_;
  bool right_to_left_ = false;
  double fingertip_ = 0;
  std::uint64_t revision_ = 0;
  std::optional<Millis> pictures_awaited_since_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::unique_ptr<Group> root_;
  std::unique_ptr<Group> overlay_;
};

}  // namespace brisolt
