/*
 * Draws a laid-out text by stamping cached glyph pictures. The size on the screen is rounded to
 * one of the cache's steps; then each glyph in sight is fetched at that size and either laid on
 * whole pixels or, for turned, distorted or very large text, stretched by the map.
 */
#include "engine/render/text_painter.h"

#include "engine/scene/boxes.h"
#include "engine/scene/numbers.h"
#include "engine/text/text_layout.h"

namespace brisolt {

namespace {

// In pixels to the em.
constexpr double smallest_glyphs = 1;
constexpr double largest_glyphs = 256;
/// Beyond this size nobody sees a glyph stand half a pixel off.
constexpr double largest_shifted_glyphs = 40;

/// Whether glyphs can be laid on the screen pixel for pixel.
bool keeps_shape(const Affine& map) {
  constexpr double unnoticed = 0.02;
  return map.upright() && map.x_axis.x > 0 && std::abs(map.y_axis.y / map.x_axis.x - 1) < unnoticed;
}

Bounds bounds_of(const PixelBox& box) {
  return {static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.x + box.width),
          static_cast<double>(box.y + box.height)};
}

}  // namespace

void paint_text(Pen pen, TextureCache& textures, const TextLayout& layout, const Affine& map, Pixel color) {
  const Scale stretch = map.stretch();
  const double em = layout.font_size() * std::max(stretch.x, stretch.y);
  // Written this way round, the test also turns away a size that is not a number.
  if (!(em >= smallest_glyphs)) return;
  // An em of 20 gives step 104, which stands for about 20.16 pixels.
  const int size_step = round_to_int(std::log2(std::min(em, largest_glyphs)) * TextureCache::glyph_size_steps);
  const double units_per_pixel =
      layout.font_size() / std::exp2(static_cast<double>(size_step) / TextureCache::glyph_size_steps);
  const bool crisp = keeps_shape(map) && em <= largest_glyphs;
  const double shifts = crisp && em <= largest_shifted_glyphs ? TextureCache::glyph_shifts : 1;
  // A glyph can reach well away from its pen position, which is all that is tested below.
  const Bounds within_sight = grown(pen.state.scissor, 2 * em);

  for (const TextLayout::Row& row : layout.rows()) {
    for (const Glyph& glyph : row.line.glyphs) {
      const Point at = map(row.origin + glyph.position * layout.font_size());
      if (!within_sight.contains(at)) continue;
      const double x = std::round(at.x * shifts) / shifts;
      // With four shifts, 10.3 is rounded to 10.25: pixel 10 and shift 1. With one, `x` is whole
      // and the shift is 0.
      const int shift = round_to_int((x - std::floor(x)) * TextureCache::glyph_shifts);
      const GlyphRegion drawn = textures.glyph(*glyph.font, glyph.index, size_step, shift);
      // Spaces have nothing to draw.
      if (drawn.box.width == 0) continue;
      const Affine placed = crisp ? Affine{.origin = {std::floor(x), std::round(at.y)}}
                                  : Affine{map.x_axis * units_per_pixel, map.y_axis * units_per_pixel, at};
      pen.stamp(drawn.region, bounds_of(drawn.box), placed, color);
    }
  }
}

}  // namespace brisolt
