/*
 * Encodes a canvas in memory with libpng or libjpeg, as the name's ending asks. The canvas holds
 * 32-bit ARGB pixels with the colour already multiplied by alpha: PNG needs that undone, while
 * JPEG takes the colour as it is and drops the alpha.
 */
#include "art/kit/image_file.h"

#include <cstdio>  // jpeglib.h needs it first.

#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <stdexcept>

namespace brisolt::art {
namespace {

Bytes encode_png(const Canvas& canvas) {
  std::vector<png_byte> rgba(canvas.pixels().size() * 4);
  auto out = rgba.begin();
  for (const std::uint32_t argb : canvas.pixels()) {
    const std::uint32_t alpha = argb >> 24;
    // Divides the alpha out, rounding to the nearest: 64 at alpha 128 gives (64 × 255 + 64) / 128
    // = 128. Zero alpha must not divide, and the minimum keeps a colour above its alpha from
    // overflowing the byte.
    for (const int shift : {16, 8, 0}) {
      *out++ = alpha == 0 ? 0 : std::min(255U, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    }
    *out++ = alpha;
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(canvas.width()),
                  .height = static_cast<png_uint_32>(canvas.height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes file(size, '\0');
  if (png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error(image.message);
  }
  // The writer has replaced the upper bound in `size` with the length it used.
  file.resize(size);
  return file;
}

/// What is transparent comes out black.
Bytes encode_jpeg(const Canvas& canvas) {
  constexpr int quality = 90;
  const auto pixels = canvas.pixels();
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = canvas.width();
  jpeg.image_height = canvas.height();
  jpeg.input_components = 4;
  // This is the byte order of an ARGB word in little-endian memory. It must be set before
  // `jpeg_set_defaults`, which reads it.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&pixels[jpeg.next_scanline * jpeg.image_width]));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // libjpeg allocated the buffer with malloc, so it is released with free, once the returned bytes
  // have been copied.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
  return {buffer, buffer + size};
}

}  // namespace

Bytes encode_image(const Canvas& canvas, std::string_view name) {
  if (name.ends_with(".png")) return encode_png(canvas);
  if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return encode_jpeg(canvas);
  throw std::runtime_error("a picture's name must end in .png or .jpg");
}

}  // namespace brisolt::art
