/*
 * Keeps pictures, glyphs and masks on the graphics card, each found again by a key made of its
 * kind, source and details. A miss gets the pixels and stores them on a shared atlas page or, if
 * they are large or serve as a mask, in a texture of their own. Each use stamps the page with the
 * current frame, and `end_frame` drops the pages with the oldest stamps while the budget is
 * exceeded. Entries point to their pages, which is why these live in a list, where they never
 * move.
 */
#include "engine/render/texture_cache.h"

#include <utility>

#include "engine/pictures/picture_library.h"
#include "engine/text/font.h"

namespace brisolt {

namespace {

// At four bytes a pixel a page takes 16 MiB, so the default budget holds nine.
constexpr int atlas_side = 2048;
constexpr int longest_side_in_atlas = 512;
/// The square in the top left corner of every atlas page, which shapes are drawn with.
constexpr int white_side = 4;
constexpr Pixel opaque_white{255, 255, 255, 255};
/// Pictures that arrive together are written to the card over several frames, each of which writes this much or a
/// little more: one large picture takes tens of milliseconds without a graphics card.
constexpr std::size_t upload_budget = 8 << 20;

}  // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = key.source * 3 + static_cast<std::size_t>(key.kind);
  for (const int detail : key.details) hash = hash * 1'000'003 + static_cast<std::size_t>(detail);
  return hash;
}

TextureCache::TextureCache(PictureLibrary& pictures, std::size_t budget)
    : pictures_(pictures), budget_(budget), longest_side_(Texture::longest_side()) {}

const GlyphRegion& TextureCache::use(const Entry& entry) const {
  // The stamp keeps the page through this frame's `end_frame`. Entries for spaces and failed masks
  // have no page.
  if (entry.page) entry.page->last_used = frame_;
  return entry.place;
}

template <typename Make>
const GlyphRegion& TextureCache::find_or_make(const Key& key, Make make) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(key, make()).first;
  return use(found->second);
}

// Halves the length, rounding up, while that still leaves enough pixels: 1000 shown at 200 becomes
// 500 and then 250, and stops because 200 is more than 123.75. A length beyond the card's limit is
// halved regardless.
int TextureCache::reduced_length(int length, double shown) const {
  // Bilinear filtering leaves out no pixel down to half the size.
  constexpr double least_scale = 0.495;
  while (length > 1 && (shown < length * least_scale || length > longest_side_)) length = (length + 1) / 2;
  return length;
}

Region TextureCache::picture(const Picture& picture, const PixelBox& part, Size shown) {
  const int width = reduced_length(part.width, shown.width), height = reduced_length(part.height, shown.height);
  const Key key{Kind::picture, picture.id, {part.x, part.y, part.width, part.height, width, height}};
  // The key holds the reduced size, so one picture shown large and small has two entries. A hit
  // does not need the decoded pixels at all.
  if (const auto found = entries_.find(key); found != entries_.end()) return use(found->second).region;
  // Not a structured binding, which clang 14 cannot capture in the lambda below.
  const auto decoded = pictures_.pixels(picture);
  const Bitmap* pixels = decoded.bitmap;
  const auto& coverage = decoded.coverage;
  // The budget is tested before writing, so one picture may overshoot it. Nothing is stored here,
  // and a later frame tries again.
  if (decoded.decoding || frame_upload_bytes_ >= upload_budget) {
    waiting_ = true;
    return {};
  }
  const auto make = [&] {
    // The placeholder is stored under the picture's own key, so a failed picture is not asked for
    // again while that entry lasts.
    if (!pixels) return store(PictureLibrary::placeholder());
    // A large picture is often shown whole and at its own size, and copying it would take a while.
    if (part == picture.whole() && width == part.width && height == part.height) return store(*pixels, coverage);
    const auto reduced = pictures_.reduced(picture, *pixels, part, width, height);
    return store(reduced->bitmap, reduced->coverage);
  };
  const GlyphRegion& stored = use(entries_.emplace(key, make()).first->second);
  if (pixels && part == picture.whole() && width == part.width && height == part.height)
    pictures_.copied_whole(picture);
  return stored.region;
}

GlyphRegion TextureCache::glyph(const Font& font, std::uint32_t glyph, int size_step, int shift) {
  return find_or_make({Kind::glyph, font.id(), {static_cast<int>(glyph), size_step, shift}}, [&] {
    const double pixels_per_em = std::exp2(static_cast<double>(size_step) / glyph_size_steps);
    const GlyphBitmap drawn = font.rasterise(glyph, pixels_per_em, static_cast<double>(shift) / glyph_shifts);
    // An entry without a page is still remembered, so a space is rasterised only once.
    if (drawn.bitmap.bytes() == 0) return Entry{};
    Entry entry = store(drawn.bitmap);
    entry.place.box = {drawn.left, drawn.top, drawn.bitmap.width(), drawn.bitmap.height()};
    return entry;
  });
}

Region TextureCache::white(unsigned preferred_texture) {
  Page* chosen = nullptr;
  for (Page& page : pages_) {
    // The first atlas page serves unless the preferred texture is one too, which saves a change of
    // texture.
    if (page.packer && (!chosen || page.texture.id() == preferred_texture)) chosen = &page;
  }
  if (!chosen) chosen = &add_atlas_page();
  chosen->last_used = frame_;
  // The area is a single point amid the white square, 2 pixels from the corner of the page, so
  // filtering reads nothing but white.
  constexpr double middle = white_side / 2.0 / atlas_side;
  return {chosen->texture.id(), {middle, middle, middle, middle}, true};
}

std::optional<unsigned> TextureCache::mask(const Picture& picture) {
  const Key key{Kind::mask, picture.id};
  if (const auto found = entries_.find(key); found != entries_.end()) return use(found->second).region.texture;
  const auto [pixels, decoding, coverage] = pictures_.pixels(picture);
  if (decoding || frame_upload_bytes_ >= upload_budget) {
    waiting_ = true;
    return {};
  }
  // Each side is capped on its own, as the mask fills its whole texture anyway. A failed picture
  // is remembered as texture 0.
  const Entry entry = pixels ? store_alone(pixels->reduced(picture.whole(), std::min(picture.width, longest_side_),
                                                           std::min(picture.height, longest_side_)))
                             : Entry{};
  return use(entries_.emplace(key, entry).first->second).region.texture;
}

unsigned TextureCache::box_mask() {
  const auto make = [&] {
    constexpr int side = 512;
    Bitmap box(side, side);
    // The outermost pixels stay unfilled, and clamping carries them on beyond the texture's edges.
    for (int y = 1; y < side - 1; ++y) std::fill_n(&box.at(1, y), side - 2, opaque_white);
    return store_alone(box);
  };
  return find_or_make({Kind::mask}, make).region.texture;
}

TextureCache::Entry TextureCache::store(const Bitmap& bitmap, std::optional<Coverage> coverage) {
  if (std::max(bitmap.width(), bitmap.height()) > longest_side_in_atlas) return store_alone(bitmap, coverage);
  const Bitmap framed = bitmap.with_rim();
  // The loop needs no other end: a framed bitmap is at most 514 pixels a side, which a fresh page
  // has room for.
  for (auto page = pages_.begin();; ++page) {
    if (page == pages_.end()) {
      add_atlas_page();
      page = std::prev(pages_.end());
    }
    const auto box = page->packer ? page->packer->take(framed.width(), framed.height()) : std::nullopt;
    if (!box) continue;
    page->texture.write(box->x, box->y, framed);
    ++uploads_;
    frame_upload_bytes_ += framed.bytes();
    const auto share = [](int pixels) { return static_cast<double>(pixels) / atlas_side; };
    // The rim is left out of the area: a box at 8 that is 102 wide gives 9 to 109, over 2048.
    const Bounds area{share(box->x + 1), share(box->y + 1), share(box->x + box->width - 1),
                      share(box->y + box->height - 1)};
    const Coverage covered = coverage ? *coverage : bitmap.coverage();
    return {&*page, {{page->texture.id(), area, covered.opaque, covered.visible, covered.parts}}};
  }
}

// No rim is needed here, since clamping repeats the edge pixels.
TextureCache::Entry TextureCache::store_alone(const Bitmap& bitmap, std::optional<Coverage> coverage) {
  Page& page = add_page(bitmap.width(), bitmap.height());
  page.texture.write(0, 0, bitmap);
  ++uploads_;
  frame_upload_bytes_ += bitmap.bytes();
  const Coverage covered = coverage ? *coverage : bitmap.coverage();
  return {&page, {{page.texture.id(), {0, 0, 1, 1}, covered.opaque, covered.visible, covered.parts}}};
}

// The new page has stamp 0, older than any frame, until its caller stamps it.
TextureCache::Page& TextureCache::add_page(int width, int height) {
  Page& page = pages_.emplace_back(width, height);
  bytes_ += page.texture.bytes();
  return page;
}

TextureCache::Page& TextureCache::add_atlas_page() {
  Page& page = add_page(atlas_side, atlas_side);
  // The white square must be taken first, so that it lies at the corner where it is written and
  // where `white` looks for it.
  page.packer.emplace(atlas_side).take(white_side, white_side);
  page.texture.write(0, 0, Bitmap(white_side, white_side, opaque_white));
  return page;
}

void TextureCache::end_frame() {
  while (bytes_ > budget_) {
    const auto oldest = std::ranges::min_element(pages_, {}, &Page::last_used);
    // If even the oldest page was used in this frame, all were, and the budget stays exceeded.
    if (oldest->last_used == frame_) break;
    // The entries must go before their page does, or they would point to freed memory.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &*oldest; });
    bytes_ -= oldest->texture.bytes();
    pages_.erase(oldest);
    ++drops_;
  }
  pictures_.trim();
  waited_ = std::exchange(waiting_, false);
  frame_upload_bytes_ = 0;
  // This comes last, because the loop above compares stamps with the frame that is ending.
  ++frame_;
}

}  // namespace brisolt
