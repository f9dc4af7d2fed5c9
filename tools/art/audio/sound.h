#pragma once

#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "art/audio/curve.h"

/// The synthesiser. Times are in seconds, frequencies in hertz, notes in MIDI numbers, and full scale is 1.
namespace brisolt::art::audio {

inline constexpr int sample_rate = 44100;
inline constexpr double turn = 2 * std::numbers::pi;

constexpr std::size_t sample_count(double seconds) { return static_cast<std::size_t>(seconds * sample_rate + 0.5); }

/// One channel of audio. Its treatments return a changed copy, so that they chain.
struct Sound {
  std::vector<float> samples;

  static Sound silence(double seconds);

  double seconds() const;
  double peak() const;

  /// Mixes `other` in from `start` on, growing to hold it.
  void add(const Sound& other, double start = 0, double gain = 1);

  /// Scaled so that its peak is `level`.
  Sound peaking(double level = 1) const;
  Sound shaped(const Curve& gain) const;
  Sound faded(double attack, double release) const;
  /// With the envelope of something struck: a quick attack, then dying away by its end.
  Sound struck() const;
  /// With its level trembling `hertz` times a second; a `depth` of 1 dips to silence.
  Sound fluttering(double hertz, double depth) const;

  Sound low_pass(const Curve& hertz) const;
  Sound high_pass(const Curve& hertz) const;
  Sound band_pass(const Curve& hertz, double resonance) const;
};

struct Layer {
  Sound sound;
  double start = 0;
  double gain = 1;
};

Sound mix(std::initializer_list<Layer> layers);

/// One channel for an effect; left and right for music.
using Recording = std::vector<Sound>;

}  // namespace brisolt::art::audio
