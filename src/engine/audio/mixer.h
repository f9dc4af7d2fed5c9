#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/clock.h"

struct Mix_Chunk;

namespace brisolt {

/// The audio device. It only makes the noise: `Audio` decides when a sound is over.
///
/// Short sounds are decoded once and kept. A long one is streamed; the library has a single stream, so a second long
/// one is decoded on another thread and sets in a moment late.
class Mixer {
 public:
  /// Null when there is no device. Channels are numbered from 1.
  static std::unique_ptr<Mixer> open(int channel_count);
  ~Mixer();

  /// Negative `repeats` loop.
  void play(int channel, const std::filesystem::path& file, Millis duration, int repeats);
  void stop(int channel);
  void set_paused(int channel, bool paused);
  void set_volume(int channel, double volume);

  /// Starts the sounds that have been decoded meanwhile.
  void update();

 private:
  using Samples = std::shared_ptr<Mix_Chunk>;
  struct Stream;

  struct Voice {
    Samples samples;
    std::future<Samples> decoding;
    int repeats = 0;
    bool paused = false;
    double volume = 1;
  };

  explicit Mixer(int channel_count);

  bool is_streamed(int channel) const;
  bool stream_is_free() const;
  void start_stream(int channel, const std::filesystem::path& file);
  void start_samples(int channel, Samples samples);
  void apply_settings(int channel);

  std::vector<Voice> voices_;
  std::unique_ptr<Stream> stream_;
  std::map<std::filesystem::path, Samples> short_sounds_;
  /// Decodings that nobody wants any more. Destroying one before it ends would wait for it.
  std::vector<std::future<Samples>> abandoned_;
};

}  // namespace brisolt
