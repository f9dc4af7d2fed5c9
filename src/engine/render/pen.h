#pragma once

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace brisolt {

/// Premultiplies a colour whose channels lie between 0 and 1.
inline Pixel to_pixel(Color color, double alpha) {
  const double level = color.a * alpha * 255;
  const auto channel = [level](double share) { return static_cast<std::uint8_t>(share * level + 0.5); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

inline Vertex vertex(Point position, double u, double v, Pixel color) {
  return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(u), static_cast<float>(v),
          color};
}

/// Adds quads to a list under one clip, mask and shading.
struct Pen {
  DrawList& list;
  DrawState state;

  /// Lays the region over the box, which `map` takes to pixels.
  void stamp(const Region& region, const Bounds& box, const Affine& map, Pixel color) {
    const Bounds& area = region.area;
    state.texture = region.texture;
    list.add(state, {vertex(map(Point{box.left, box.top}), area.left, area.top, color),
                     vertex(map(Point{box.right, box.top}), area.right, area.top, color),
                     vertex(map(Point{box.right, box.bottom}), area.right, area.bottom, color),
                     vertex(map(Point{box.left, box.bottom}), area.left, area.bottom, color)});
  }

  /// The same without the transparent margin, which on a figure or a tree is most of the pixels.
  void stamp_visible(Region region, const Bounds& box, const Affine& map, Pixel color) {
    const auto cropped = [part = region.visible](const Bounds& whole) { return crop(whole, part); };
    if (!region.parts) {
      region.area = cropped(region.area);
      return stamp(region, cropped(box), map, color);
    }
    // Cut along the same lines, neighbouring parts share their edges exactly.
    for (const Bounds& part : *region.parts) {
      Region piece = region;
      piece.area = crop(region.area, part);
      stamp(piece, crop(box, part), map, color);
    }
  }

 private:
  static Bounds crop(const Bounds& whole, const Bounds& part) {
    return {std::lerp(whole.left, whole.right, part.left), std::lerp(whole.top, whole.bottom, part.top),
            std::lerp(whole.left, whole.right, part.right), std::lerp(whole.top, whole.bottom, part.bottom)};
  }
};

}  // namespace brisolt
