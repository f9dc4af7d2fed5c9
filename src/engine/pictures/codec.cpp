/*
 * Moves pixels between files and `Bitmap` through SDL_image and libpng. Decoding turns whatever a
 * file holds into RGBA bytes, copies them row by row and premultiplies them, so callers get one
 * pixel layout. The two writers go the other way without undoing the premultiplication. Failure
 * comes back as an empty optional or as false.
 */
#include "engine/pictures/codec.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <mutex>

namespace brisolt {

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A view of the bitmap, for reading only.
Surface surface_of(const Bitmap& bitmap) {
  // SDL neither copies nor frees pixels handed over this way, so the bitmap must outlive the
  // surface.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.data()), bitmap.width(), bitmap.height(),
                                                    32, bitmap.width() * static_cast<int>(sizeof(Pixel)),
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Bitmap> decode_picture(const std::filesystem::path& file) {
  // Each loader sets itself up on its first use, which must not happen on two threads at once.
  static std::once_flag loaders_ready;
  std::call_once(loaders_ready, [] { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); });
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // A failed conversion leaves null here, which the next check turns into an empty answer.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // A surface's rows may be padded, so the step is `pitch`, while the bitmap's rows are packed.
    const auto* row = static_cast<const std::byte*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    std::memcpy(&bitmap.at(0, y), row, surface->w * sizeof(Pixel));
  }
  bitmap.premultiply();
  return bitmap;
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
  // Quick rather than small: a screenshot is written at every scene of the gallery, and kept only for a look.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width()),
                  .height = static_cast<png_uint_32>(bitmap.height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  const bool saved = png_image_write_to_file(&image, file.c_str(), 0, bitmap.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return saved;
}

std::optional<std::string> encode_jpeg(const Bitmap& bitmap, int quality) {
  // Room for small pictures, whose headers can outweigh their pixels: 10 by 10 gets 400 + 4096
  // bytes.
  constexpr std::size_t room_for_tables = 4096;
  const Surface surface = surface_of(bitmap);
  std::string bytes(bitmap.bytes() + room_for_tables, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!out) return {};
  const bool saved = surface && IMG_SaveJPG_RW(surface.get(), out, 0, std::clamp(quality, 0, 100)) == 0;
  const auto length = static_cast<std::size_t>(SDL_RWtell(out));
  SDL_RWclose(out);
  // The memory stream cannot grow, so a full buffer may mean a cut-off picture and counts as
  // failure.
  if (!saved || length >= bytes.size()) return {};
  bytes.resize(length);
  return bytes;
}

}  // namespace brisolt
