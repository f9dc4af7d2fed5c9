#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/pictures/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace brisolt {

/// A white glyph inside a clear rim of one pixel; empty for a space.
struct GlyphBitmap {
  Bitmap bitmap;
  int left = 0;  ///< From the pen on the baseline to the top left corner.
  int top = 0;
};

/// One font file. Its measures are in ems.
class Font {
 public:
  /// The units to the em in which `shaping_face` answers.
  static constexpr int shaping_units = 16'384;

  /// Null when the file is no scalable font.
  static std::unique_ptr<Font> open(FT_LibraryRec_* library, const std::filesystem::path& file, std::uint32_t id);

  std::uint32_t id() const { return id_; }
  double ascent() const;
  double line_height() const;
  bool has(char32_t character) const;
  FT_FaceRec_* shaping_face() const { return shaping_.get(); }

  /// `shift` moves the glyph right by a fraction of a pixel.
  GlyphBitmap rasterise(std::uint32_t glyph, double pixels_per_em, double shift) const;

 private:
  struct CloseFace {
    void operator()(FT_FaceRec_* face) const;
  };
  using Face = std::unique_ptr<FT_FaceRec_, CloseFace>;

  // A face has one size at a time, and shaping wants the same one throughout.
  Face shaping_;
  Face drawing_;
  std::uint32_t id_ = 0;
};

}  // namespace brisolt
