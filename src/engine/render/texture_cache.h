#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>

#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

namespace brisolt {

class Font;
class PictureLibrary;

/// Where something lies on the graphics card.
struct Region {
  unsigned texture = 0;
  Bounds area;  ///< In fractions of the texture.
  bool opaque = false;
  Bounds visible{0, 0, 1, 1};  ///< In fractions of `area`. The rest is transparent.
  Parts parts;                 ///< The same, more closely, where it is worth it.
};

struct GlyphRegion {
  Region region;
  PixelBox box;  ///< From the pen. Empty for a space.
};

/// Puts pictures and glyphs on the graphics card when they are first drawn: small ones together on atlas pages, each
/// inside a copy of its own rim so that nothing bleeds. A picture that is shown small is averaged down first, which
/// keeps it smooth at the price of plain bilinear filtering.
class TextureCache {
 public:
  static constexpr std::size_t default_budget = 144 << 20;
  /// A glyph comes in sizes that are this many steps to a doubling, and in shifts that are this many to a pixel.
  static constexpr int glyph_size_steps = 24;
  static constexpr int glyph_shifts = 4;

  explicit TextureCache(PictureLibrary& pictures, std::size_t budget = default_budget);

  /// `shown` is the size on the screen, in pixels. No texture while the picture is still being decoded, or when this
  /// frame has written enough to the card already.
  Region picture(const Picture& picture, const PixelBox& part, Size shown);
  GlyphRegion glyph(const Font& font, std::uint32_t glyph, int size_step, int shift);
  /// Plain white, on the given texture if that has any.
  Region white(unsigned preferred_texture);
  /// A texture that holds nothing else. 0 when the picture cannot be had, and nothing while it is being decoded.
  std::optional<unsigned> mask(const Picture& picture);
  /// White inside a black rim, for clipping to a turned box.
  unsigned box_mask();

  /// Drops the textures that have gone unused longest, until the budget is kept or only this frame's are left.
  void end_frame();
  /// Whether the frame that has ended left out a picture that was still being decoded, or that it had no time for.
  bool waited() const { return waited_; }
  /// Grows whenever pixels are written.
  std::uint64_t uploads() const { return uploads_; }
  /// Grows whenever a texture goes, whose name the card may then give to another.
  std::uint64_t drops() const { return drops_; }
  std::size_t bytes() const { return bytes_; }

 private:
  enum class Kind { picture, glyph, mask };
  struct Key {
    Kind kind = Kind::picture;
    std::uint32_t source = 0;
    std::array<int, 6> details{};

    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Page {
    Page(int width, int height) : texture(width, height) {}

    Texture texture;
    std::optional<ShelfPacker> packer;  ///< Only on an atlas page.
    std::uint64_t last_used = 0;
  };
  struct Entry {
    Page* page = nullptr;
    GlyphRegion place;
  };

  const GlyphRegion& use(const Entry& entry) const;
  template <typename Make>
  const GlyphRegion& find_or_make(const Key& key, Make make);
  /// `coverage` is the bitmap's, where it is known already.
  Entry store(const Bitmap& bitmap, std::optional<Coverage> coverage = {});
  Entry store_alone(const Bitmap& bitmap, std::optional<Coverage> coverage = {});
  Page& add_page(int width, int height);
  Page& add_atlas_page();
  int reduced_length(int length, double shown) const;

  PictureLibrary& pictures_;
  std::size_t budget_;
  int longest_side_;
  std::list<Page> pages_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t uploads_ = 0;
  std::uint64_t drops_ = 0;
  std::size_t frame_upload_bytes_ = 0;
  bool waiting_ = false;
  bool waited_ = false;
};

}  // namespace brisolt
