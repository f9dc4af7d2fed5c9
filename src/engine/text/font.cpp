/*
 * Opens a font file as two FreeType faces, one fixed at the shaping size and one resized for each
 * glyph drawn. Sharing one face would let rasterise change the scale of the advances that shaping
 * reads.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace brisolt {

namespace {

constexpr int units_per_pixel = 64;

FT_Face open_face(FT_Library library, const std::filesystem::path& file) {
  FT_Face face = nullptr;
  return FT_New_Face(library, file.c_str(), 0, &face) == 0 ? face : nullptr;
}

// Coverage goes into all four channels, so a level of 128 is white at half strength with its
// colour already multiplied. Rows are stepped by pitch, which can exceed the width.
Bitmap with_clear_rim(const FT_Bitmap& coverage) {
  const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
  Bitmap bitmap(width + 2, height + 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t level = coverage.buffer[y * coverage.pitch + x];
      bitmap.at(x + 1, y + 1) = {level, level, level, level};
    }
  }
  return bitmap;
}

}  // namespace

void Font::CloseFace::operator()(FT_Face face) const { FT_Done_Face(face); }

std::unique_ptr<Font> Font::open(FT_Library library, const std::filesystem::path& file, std::uint32_t id) {
  auto font = std::make_unique<Font>();
  font->shaping_.reset(open_face(library, file));
  font->drawing_.reset(open_face(library, file));
  font->id_ = id;
  if (!font->shaping_ || !font->drawing_ || !FT_IS_SCALABLE(font->shaping_)) return nullptr;
  // Sizes are in 64ths of a pixel at the default resolution, so 16'384 makes an em 256 pixels and
  // advances divide by shaping_units to give ems.
  if (FT_Set_Char_Size(font->shaping_.get(), shaping_units, 0, 0, 0) != 0) return nullptr;
  return font;
}

double Font::ascent() const { return static_cast<double>(shaping_->ascender) / shaping_->units_per_EM; }

double Font::line_height() const { return static_cast<double>(shaping_->height) / shaping_->units_per_EM; }

bool Font::has(char32_t character) const { return FT_Get_Char_Index(shaping_.get(), character) != 0; }

GlyphBitmap Font::rasterise(std::uint32_t glyph, double pixels_per_em, double shift) const {
  FT_Face face = drawing_.get();
  // Light hinting fits stems to rows of pixels and leaves the widths, on which the layout rests, alone.
  if (FT_Set_Char_Size(face, std::lround(pixels_per_em * units_per_pixel), 0, 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_GlyphSlot slot = face->glyph;
  // The outline must move before rendering for the fraction to show in the edge pixels: 0.25
  // becomes 16 units.
  FT_Outline_Translate(&slot->outline, std::lround(shift * units_per_pixel), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
  // FreeType counts bitmap_top upwards, but top runs down; the rim takes one more pixel, so 20
  // becomes -21.
  return {with_clear_rim(slot->bitmap), slot->bitmap_left - 1, -slot->bitmap_top - 1};
}

}  // namespace brisolt
