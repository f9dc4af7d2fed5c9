/*
 * Edits single channels of samples. Except for add, which changes and may grow its own object, the
 * treatments copy the sound and run the copy through one of two loops: a gain that depends on
 * time, or a filter whose frequency follows a curve over the sound's length. Levels may pass 1 on
 * the way, as nothing clips here; peaking brings them back.
 */
#include "art/audio/sound.h"

#include <algorithm>
#include <cmath>

namespace brisolt::art::audio {
namespace {

constexpr double flat_resonance = std::numbers::sqrt2 / 2;
/// Far too quiet to hear; keeps filters out of the slow denormal range during silence.
constexpr double denormal_guard = 1e-20;

enum class Band { low, middle, high };

/// A state-variable filter, which stays stable while its frequency is swept.
Sound filtered(Sound sound, Band band, const Curve& hertz, double resonance) {
  constexpr std::size_t retune_every = 32;
  const double damping = 1 / resonance;
  const auto length = static_cast<double>(sound.samples.size());
  double slope = 0, scale = 0, first = 0, second = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    if (i % retune_every == 0) {
      // The cap stays below half the sample rate, where the tangent would run to infinity; 0.45 of
      // the rate is 19845 hertz.
      slope = std::tan(std::numbers::pi * std::min(hertz.at(static_cast<double>(i) / length) / sample_rate, 0.45));
      scale = 1 / (1 + slope * (slope + damping));
    }
    const double high = (sound.samples[i] + denormal_guard - (slope + damping) * first - second) * scale;
    const double middle = slope * high + first;
    const double low = slope * middle + second;
    // Both states are replaced after middle and low have been worked out from their old values.
    first = slope * high + middle;
    second = slope * middle + low;
    // The raw middle band peaks at the resonance, and damping brings its centre back to a gain of
    // 1.
    sound.samples[i] = static_cast<float>(band == Band::low ? low : band == Band::high ? high : middle * damping);
  }
  return sound;
}

/// Multiplies each sample by `gain` of its time.
Sound scaled(Sound sound, auto gain) {
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] *= static_cast<float>(gain(static_cast<double>(i) / sample_rate));
  }
  return sound;
}

// Rises from 0 to 1 with level ends: 0.25 gives about 0.16 and 0.5 gives 0.5. Progress must not be
// negative.
double eased(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

}  // namespace

Sound Sound::silence(double seconds) { return {std::vector<float>(sample_count(seconds))}; }

double Sound::seconds() const { return static_cast<double>(samples.size()) / sample_rate; }

double Sound::peak() const {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

void Sound::add(const Sound& other, double start, double gain) {
  const std::size_t offset = sample_count(start);
  samples.resize(std::max(samples.size(), offset + other.samples.size()));
  // Taken after the resize, which may move the samples.
  float* target = samples.data() + offset;
  for (const float sample : other.samples) *target++ += sample * static_cast<float>(gain);
}

Sound Sound::peaking(double level) const {
  const double highest = peak();
  // Silence gets a gain of 0 in place of a division by zero.
  return scaled(*this, [gain = highest > 0 ? level / highest : 0](double) { return gain; });
}

Sound Sound::shaped(const Curve& gain) const {
  return scaled(*this, [&gain, length = seconds()](double time) { return gain.at(time / length); });
}

// The attack must be above 0, or the first sample divides zero by zero. Where the two fades
// overlap, their gains multiply.
Sound Sound::faded(double attack, double release) const {
  return scaled(*this,
                [=, end = seconds()](double time) { return eased(time / attack) * eased((end - time) / release); });
}

Sound Sound::struck() const {
  constexpr double attack = 0.001;
  return scaled(*this, [length = seconds()](double time) {
    const double left = 1 - time / length;
    // The fourth power falls fast: halfway through, a sixteenth of the level is left.
    return eased(time / attack) * left * left * left * left;
  });
}

Sound Sound::fluttering(double hertz, double depth) const {
  // Starts at its quietest: a depth of 0.6 runs from 0.4 up to 1.
  return scaled(*this, [=](double time) { return 1 - depth * (1 + std::cos(turn * hertz * time)) / 2; });
}

Sound Sound::low_pass(const Curve& hertz) const { return filtered(*this, Band::low, hertz, flat_resonance); }

Sound Sound::high_pass(const Curve& hertz) const { return filtered(*this, Band::high, hertz, flat_resonance); }

Sound Sound::band_pass(const Curve& hertz, double resonance) const {
  return filtered(*this, Band::middle, hertz, resonance);
}

Sound mix(std::initializer_list<Layer> layers) {
  Sound sum;
  for (const Layer& layer : layers) sum.add(layer.sound, layer.start, layer.gain);
  return sum;
}

}  // namespace brisolt::art::audio
