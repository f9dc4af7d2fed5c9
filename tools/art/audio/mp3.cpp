/*
 * Encodes a recording of one or two channels as MP3 through LAME. open_encoder sets up an encoder
 * under a lock, and encode_mp3 then feeds it the samples, flushes it and completes the first
 * frame.
 */
#include "art/audio/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace brisolt::art::audio {
namespace {

constexpr int kilobits_per_channel = 64;
/// From 0, slowest, to 9. The slower settings add little to sounds this clean.
constexpr int effort = 7;
/// What LAME may write beyond 1.25 bytes a sample.
constexpr std::size_t spare_bytes = 16384;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
  if (result < 0) throw std::runtime_error("LAME failed with code " + std::to_string(result));
  return result;
}

Encoder open_encoder(int channels) {
  // Setting an encoder up fills tables that all encoders share.
  static std::mutex set_up;
  // The lock covers the set-up only, so several threads can encode at the same time.
  const std::scoped_lock lock(set_up);
  // The pointer closes the encoder on every way out, including when a check throws.
  Encoder encoder(lame_init(), lame_close);
  if (!encoder) throw std::bad_alloc();
  lame_set_num_channels(encoder.get(), channels);
  lame_set_in_samplerate(encoder.get(), sample_rate);
  lame_set_out_samplerate(encoder.get(), sample_rate);
  lame_set_brate(encoder.get(), kilobits_per_channel * channels);
  lame_set_quality(encoder.get(), effort);
  checked(lame_init_params(encoder.get()));
  return encoder;
}

}  // namespace

Bytes encode_mp3(const Recording& recording) {
  const Encoder encoder = open_encoder(static_cast<int>(recording.size()));
  const std::vector<float>& left = recording.front().samples;
  // With a single channel, front and back are the same one.
  const std::vector<float>& right = recording.back().samples;
  std::vector<unsigned char> bytes(left.size() * 5 / 4 + spare_bytes);
  const auto capacity = static_cast<int>(bytes.size());

  int size = checked(lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(),
                                                   static_cast<int>(left.size()), bytes.data(), capacity));
  // The encoder holds back its last samples until it is flushed; their bytes go after those
  // already written, into the space that remains.
  size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
  // The tag describes the whole stream, so it can only be filled in after the flush. It overwrites
  // the frame reserved at the start, so size stays the same.
  lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace brisolt::art::audio
