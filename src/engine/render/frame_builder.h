#pragma once

#include <span>
#include <vector>

#include "engine/base/clock.h"
#include "engine/render/pen.h"
#include "engine/scene/drawing.h"

namespace brisolt {

class Node;

/// Turns nodes into a draw list, leaving out what is off the screen, clipped away, or under something opaque.
class FrameBuilder {
 public:
  explicit FrameBuilder(TextureCache& textures) : textures_(textures) {}

  /// Draws `area` of the screen into `pixels` of the target. The groups around a root move it, and do nothing else.
  void build(std::span<const Node* const> roots, const Bounds& area, const Bounds& pixels, Millis now, DrawList& list);
  /// Whether the last list holds something that changes with the clock alone.
  /// When the last frame built changes with the clock alone, if it does.
  std::optional<Millis> changes_at() const { return changes_at_; }

 private:
  /// What a node takes over from the groups around it.
  struct Setting {
    Affine map;  ///< To pixels.
    double alpha = 1;
    Bounds scissor;
    int mask = no_index;
  };

  struct Item {
    const Node* node = nullptr;  ///< Null once it is known to be covered.
    Setting setting;
    Bounds reach;  ///< In pixels, inside the scissor.
  };

  void collect(const Node& node, const Setting& outer);
  void narrow(const Node& node, Setting& setting);
  void add_mask(unsigned texture, const Bounds& area, Setting& setting);
  void drop_covered();
  Bounds opaque_pixels(const Item& item);

  void paint(const Item& item);
  /// What the item's painting added to the list, from this quad and batch on.
  void add_footprint(const Item& item, std::size_t first_quad, std::size_t first_batch);
  void paint_picture(const Item& item, const PictureDrawing& drawing, Pen pen);
  Region region_of(const Item& item, const PictureDrawing& drawing);
  int add_shading(const Shading& shading);
  bool is_large(const Item& item) const;

  TextureCache& textures_;
  std::vector<Item> items_;
  DrawList* list_ = nullptr;
  Millis now_ = 0;
  double large_area_ = 0;
  std::optional<Millis> changes_at_;
};

}  // namespace brisolt
