#include "art/audio/reverb.h"

#include <array>
#include <cmath>

namespace brisolt::art::audio {
namespace {

// Lengths in samples. They are prime, so that their echoes seldom coincide.
constexpr std::array<std::size_t, 3> diffuser_lengths{149, 379, 587};
constexpr std::array<std::size_t, 8> path_lengths{1087, 1283, 1499, 1733, 1993, 2269, 2557, 2903};
constexpr std::size_t ear_offset = 42;

class Delay {
 public:
  explicit Delay(std::size_t length) : samples_(length) {}

  float oldest() const { return samples_[position_]; }
  void push(float sample) {
    samples_[position_] = sample;
    if (++position_ == samples_.size()) position_ = 0;
  }

 private:
  std::vector<float> samples_;
  std::size_t position_ = 0;
};

/// One way across the room, which loses level, and treble faster.
struct Path {
  Delay delay;
  float gain = 0;
  float dulled = 0;
};

/// Smears a click into a dense burst without colouring it.
float diffuse(float sample, std::vector<Delay>& diffusers) {
  constexpr float feedback = 0.6F;
  for (Delay& delay : diffusers) {
    const float inner = sample + feedback * delay.oldest();
    sample = delay.oldest() - feedback * inner;
    delay.push(inner);
  }
  return sample;
}

/// Feeds every path into every other and returns what arrives.
float reflect(float sample, std::vector<Path>& paths) {
  constexpr float treble_kept = 0.55F;
  float sum = 0;
  for (Path& path : paths) {
    path.dulled += (path.delay.oldest() * path.gain - path.dulled) * treble_kept;
    sum += path.dulled;
  }
  const float shared = sum * 2 / path_lengths.size();
  for (Path& path : paths) path.delay.push(sample + path.dulled - shared);
  return sum / 2;
}

}  // namespace

Sound reverberate(Sound sound, const Room& room, std::size_t ear) {
  constexpr float denormal_guard = 1e-15F;
  std::vector<Delay> diffusers(diffuser_lengths.begin(), diffuser_lengths.end());
  std::vector<Path> paths;
  for (const std::size_t length : path_lengths) {
    const double gain = std::pow(0.001, static_cast<double>(length) / sample_rate / room.decay);
    paths.push_back({Delay(length + ear * ear_offset), static_cast<float>(gain)});
  }
  sound.samples.resize(sound.samples.size() + sample_count(room.decay));
  for (float& sample : sound.samples) {
    sample += static_cast<float>(room.wet) * reflect(diffuse(sample + denormal_guard, diffusers), paths);
  }
  return sound;
}

}  // namespace brisolt::art::audio
