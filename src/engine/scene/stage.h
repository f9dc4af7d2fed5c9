#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Engine;

/// The tree of all nodes.
class Stage {
 public:
  explicit Stage(Engine& engine);
  ~Stage();

  Engine& engine() const;
  /// The game's nodes. Its coordinates are the screen's, in content units.
  Handle<Group> root() const;
  /// Alerts and the busy indicator, above the root.
  Handle<Group> overlay() const;

  void set_default_font(std::string font);
  /// Gives every paragraph its base direction, from the next change of its text on.
  void set_right_to_left(bool right_to_left);

  /// The size of a picture in pixels, without loading it. Nothing, and no complaint, when it cannot be had.
  std::optional<Size> picture_size(std::string_view picture);
  /// Drops what is remembered of a picture whose file has changed.
  void forget_picture(std::string_view picture);

  std::size_t node_count() const;
};

}  // namespace brisolt
