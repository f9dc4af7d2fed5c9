/*
 * Adds up the playing time of an MPEG Layer III stream by walking from one frame header to the
 * next. A leading ID3 tag is cut off first; each header then gives the frame's seconds and its
 * size, which leads to the next header. The walk ends at the first bytes that form no usable
 * header, or at a frame cut short.
 */
#include "engine/audio/mp3.h"

#include <array>
#include <cmath>

namespace brisolt {
namespace {

struct Frame {
  std::size_t size;
  double seconds;
};

unsigned byte_at(std::string_view bytes, std::size_t index) { return static_cast<unsigned char>(bytes[index]); }

std::string_view without_id3_tag(std::string_view bytes) {
  constexpr std::size_t header_size = 10;
  if (bytes.size() < header_size || !bytes.starts_with("ID3")) return bytes;
  std::size_t size = 0;
  // Four bytes carry seven bits each, highest first: 00 00 02 01 gives 2 * 128 + 1 = 257.
  for (std::size_t index = 6; index < header_size; ++index) size = size << 7 | (byte_at(bytes, index) & 0x7f);
  return bytes.substr(std::min(header_size + size, bytes.size()));
}

std::optional<Frame> first_frame(std::string_view bytes) {
  constexpr std::array mpeg1_kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array mpeg2_kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array mpeg1_sample_rates{44'100, 48'000, 32'000, 0};
  constexpr std::array rate_quarters_by_version{1, 0, 2, 4};  // MPEG 2.5, reserved, MPEG 2, MPEG 1

  const bool is_layer_3 = bytes.size() >= 4 && byte_at(bytes, 0) == 0xff && (byte_at(bytes, 1) & 0xe6) == 0xe2;
  if (!is_layer_3) return std::nullopt;

  const unsigned version = byte_at(bytes, 1) >> 3 & 3;
  const unsigned rates = byte_at(bytes, 2);
  const bool is_mpeg1 = version == 3;
  const int kilobits = (is_mpeg1 ? mpeg1_kilobits : mpeg2_kilobits)[rates >> 4];
  const int sample_rate = mpeg1_sample_rates[rates >> 2 & 3] * rate_quarters_by_version[version] / 4;
  // Zero marks table entries that give no usable rate; going on would divide by zero or yield an
  // empty frame, on which the walk would never advance.
  if (kilobits == 0 || sample_rate == 0) return std::nullopt;

  const int samples = is_mpeg1 ? 1152 : 576;
  const unsigned padding = rates >> 1 & 1;
  // For ff fb 90, 144 * 128 * 1000 / 44100 rounds down to 417 bytes, lasting 1152 / 44100 s, about
  // 26 ms.
  return Frame{samples / 8 * kilobits * 1000 / sample_rate + padding, static_cast<double>(samples) / sample_rate};
}

}  // namespace

std::optional<Millis> mp3_duration(std::string_view bytes) {
  bytes = without_id3_tag(bytes);
  double seconds = 0;
  for (auto frame = first_frame(bytes); frame && frame->size <= bytes.size(); frame = first_frame(bytes)) {
    seconds += frame->seconds;
    bytes.remove_prefix(frame->size);
  }
  if (seconds == 0) return std::nullopt;
  return std::llround(seconds * 1000);
}

}  // namespace brisolt
