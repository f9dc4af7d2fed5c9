/*
 * Finds a picture's size from the first bytes of its file, without decoding any pixels.
 * `read_picture_size` picks a format by the first two bytes and hands the open stream to that
 * format's reader. Each reader ends in `checked`, which is also where a read past the end of the
 * file is noticed.
 */
#include "engine/pictures/picture_header.h"

#include <cstdlib>
#include <fstream>

namespace brisolt {

namespace {

constexpr std::int64_t longest_side = 16'384;
constexpr std::int64_t most_pixels = 50'000'000;

// At the end of the file `get` yields -1, which adds 0xff here; callers rely on the stream's state
// to tell.
std::int64_t read_big_endian(std::istream& in, int bytes) {
  std::int64_t value = 0;
  while (bytes-- > 0) value = value << 8 | (in.get() & 0xff);
  return value;
}

std::int32_t read_little_endian(std::istream& in) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(in.get() & 0xff) << shift;
  return static_cast<std::int32_t>(value);
}

std::optional<PixelBox> checked(std::istream& in, std::int64_t width, std::int64_t height) {
  if (!in || std::min(width, height) < 1 || std::max(width, height) > longest_side) return {};
  // Both limits are needed: 8000 by 7000 passes the one for sides, yet has 56 million pixels.
  if (width * height > most_pixels) return {};
  return PixelBox{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelBox> png_size(std::istream& in) {
  constexpr std::int64_t header_chunk = 0x49484452;  // "IHDR"
  // Skips the eight-byte signature and the length of the first chunk.
  in.seekg(12);
  if (read_big_endian(in, 4) != header_chunk) return {};
  const std::int64_t width = read_big_endian(in, 4);
  return checked(in, width, read_big_endian(in, 4));
}

std::optional<PixelBox> bmp_size(std::istream& in) {
  constexpr int shortest_header = 40;  // An older kind states its size in two bytes each.
  in.seekg(14);
  if (read_little_endian(in) < shortest_header) return {};
  const std::int64_t width = read_little_endian(in);
  const std::int64_t height = read_little_endian(in);  // Negative when the rows run from the top.
  // Taken in 64 bits, so even the lowest 32-bit height has an absolute value.
  return checked(in, width, std::abs(height));
}

bool starts_frame(int marker) {
  constexpr int huffman_tables = 0xc4, reserved = 0xc8, arithmetic_tables = 0xcc;
  return (marker & 0xf0) == 0xc0 && marker != huffman_tables && marker != reserved && marker != arithmetic_tables;
}

// Expects the stream just behind the two bytes of the start marker, and walks from segment to
// segment up to the frame header.
std::optional<PixelBox> jpeg_size(std::istream& in) {
  while (in.get() == 0xff) {
    while (in.peek() == 0xff) in.get();
    const int marker = in.get();
    const std::int64_t length = read_big_endian(in, 2);
    if (starts_frame(marker)) {
      in.get();  // Bits per sample.
      const std::int64_t height = read_big_endian(in, 2);
      return checked(in, read_big_endian(in, 2), height);
    }
    if (length < 2) break;
    // The length counts its own two bytes, already read: a segment of 16 has 14 left to skip.
    in.ignore(length - 2);
  }
  return {};
}

}  // namespace

std::optional<PixelBox> read_picture_size(const std::filesystem::path& file) {
  constexpr std::int64_t png_start = 0x8950, jpeg_start = 0xffd8, bmp_start = 0x424d;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return {};
  std::ifstream in(file, std::ios::binary);
  const std::int64_t start = read_big_endian(in, 2);
  if (start == png_start) return png_size(in);
  if (start == jpeg_start) return jpeg_size(in);
  if (start == bmp_start) return bmp_size(in);
  return {};
}

}  // namespace brisolt
