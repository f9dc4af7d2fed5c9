/*
 * Synthesises raw sounds for other code to shape: noise, tones, ringing bodies, plucked strings,
 * and clusters of smaller sounds. Random generators are seeded from the arguments, so equal
 * arguments give equal seeds. The ring, the string and the scatter are brought to a peak of 1,
 * while noise, tones and repeats keep the level they come out with.
 */
#include "art/audio/sources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace brisolt::art::audio {
namespace {

/// What is left of a ringing sound when it counts as over.
constexpr double died_away = 0.001;
constexpr std::size_t cycle_size = 1024;

/// One period of a wave, with its first sample repeated at the end for interpolation.
using Cycle = std::array<double, cycle_size + 1>;

Cycle cycle_of(const std::vector<double>& harmonics, double hertz) {
  constexpr double highest_hertz = 14000;
  Cycle cycle{};
  for (std::size_t number = 1; number <= harmonics.size(); ++number) {
    // Leaves out harmonics that could pass half the sample rate and fold back as false tones; at
    // 440 hertz the first 31 fit.
    if (hertz * static_cast<double>(number) > highest_hertz) break;
    const auto step = std::polar(1.0, turn * static_cast<double>(number) / cycle_size);
    // Starts on the real axis, so the imaginary part traces a sine from 0; turning by step saves
    // computing a sine for every sample.
    std::complex<double> wave = harmonics[number - 1];
    for (double& sample : cycle) {
      sample += wave.imag();
      wave *= step;
    }
  }
  return cycle;
}

/// The shape in which a string is let go: pulled aside near one end, with some grit from the finger.
std::vector<float> pluck_shape(std::size_t length, double brightness) {
  // A brighter pluck lies nearer the end, at 0.1 of the length instead of 0.3, and so holds more
  // high harmonics.
  const double corner = 0.3 - 0.2 * brightness;
  Random random(length);
  std::vector<float> shape(length);
  double grit = 0, sum = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double along = static_cast<double>(i) / static_cast<double>(length);
    grit += (random.spread(1) - grit) * (0.1 + 0.4 * brightness);
    shape[i] = static_cast<float>(std::min(along / corner, (1 - along) / (1 - corner)) + grit * brightness);
    sum += shape[i];
  }
  // A constant offset would circulate in the string's loop and fade slowest of all, so the mean is
  // taken out.
  for (float& sample : shape) sample -= static_cast<float>(sum / static_cast<double>(length));
  return shape;
}

}  // namespace

double hertz_of(double note) { return 440 * std::exp2((note - 69) / 12); }

double pentatonic(double root, int steps) {
  constexpr std::array scale{0, 2, 4, 7, 9};
  // Steps count from 0 up; 7 gives 4 + 12 = 16 semitones.
  return root + scale.at(static_cast<std::size_t>(steps % 5)) + 12 * (steps / 5);
}

Sound noise(double seconds, double seed) {
  Sound sound = Sound::silence(seconds);
  Random random(sound.samples.size() + sample_count(seed));
  for (float& sample : sound.samples) sample = static_cast<float>(random.spread(1));
  return sound;
}

std::vector<double> falling_harmonics(int count, double slope) {
  std::vector<double> harmonics;
  for (int number = 1; number <= count; ++number) harmonics.push_back(std::pow(number, -slope));
  return harmonics;
}

Sound tone(double seconds, const Curve& hertz, const Timbre& timbre) {
  constexpr std::size_t retune_every = 16;
  constexpr double vibrato_onset = 0.4;
  // The harmonics are chosen once, for the pitch halfway through, and stay the same through a
  // sweep.
  const Cycle cycle = cycle_of(timbre.harmonics, hertz.at(0.5));
  Sound sound = Sound::silence(seconds);
  double phase = 0, step = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    if (i % retune_every == 0) {
      const double time = static_cast<double>(i) / sample_rate;
      const double sway = timbre.vibrato * std::min(time / vibrato_onset, 1.0);
      // Table entries to advance per sample: 441 hertz without vibrato gives 441 * 1024 / 44100 =
      // 10.24.
      step = hertz.at(time / seconds) * (1 + sway * std::sin(turn * timbre.vibrato_hertz * time)) * cycle_size /
             sample_rate;
    }
    const auto index = static_cast<std::size_t>(phase);
    sound.samples[i] =
        static_cast<float>(cycle[index] + (cycle[index + 1] - cycle[index]) * (phase - static_cast<double>(index)));
    phase += step;
    // One subtraction is enough while the pitch is below the sample rate; it keeps index + 1
    // inside the table.
    if (phase >= cycle_size) phase -= cycle_size;
  }
  return sound;
}

Sound ring(double seconds, double hertz, std::initializer_list<Partial> partials) {
  Sound sound = Sound::silence(seconds);
  for (const Partial& partial : partials) {
    if (hertz * partial.ratio > sample_rate * 0.4) continue;
    // The life must not exceed 1, as the loop below writes this many samples into a sound of the
    // full length.
    const std::size_t length = sample_count(seconds * partial.life);
    const auto step =
        std::polar(std::pow(died_away, 1 / static_cast<double>(length)), turn * hertz * partial.ratio / sample_rate);
    std::complex<double> wave = partial.gain;
    for (std::size_t i = 0; i < length; ++i, wave *= step) sound.samples[i] += static_cast<float>(wave.imag());
  }
  return sound.faded(0.0005, seconds / 10).peaking();
}

Sound plucked_string(double seconds, double hertz, double brightness) {
  // One trip round the loop is the delay line, half a sample of averaging, and an all-pass for the fraction left.
  const double period = sample_rate / hertz - 0.5;
  // The 0.1 keeps the fraction between 0.1 and 1.1, away from 0, where the all-pass coefficient
  // would be 1 and its ringing would not die. At 441 hertz the period is 99.5, so the length is
  // 99, the fraction 0.5 and the coefficient a third.
  const auto length = static_cast<std::size_t>(period - 0.1);
  const double fraction = period - static_cast<double>(length);
  const double all_pass = (1 - fraction) / (1 + fraction);
  // The string makes seconds * hertz trips, over which these losses multiply to 0.001.
  const double loss = std::pow(died_away, 1 / (seconds * hertz));

  std::vector<float> line = pluck_shape(length, brightness);
  Sound sound = Sound::silence(seconds);
  double previous = 0, previous_average = 0, tuned = 0;
  std::size_t position = 0;
  for (float& sample : sound.samples) {
    sample = line[position];
    const double average = loss * (sample + previous) / 2;
    // Needs its own last output and the last average, so previous_average is updated after it.
    tuned = all_pass * (average - tuned) + previous_average;
    previous = sample;
    previous_average = average;
    line[position] = static_cast<float>(tuned);
    if (++position == length) position = 0;
  }
  return sound.faded(0.002, seconds / 10).peaking();
}

Sound scatter(int count, double seconds, const Grain& grain) {
  Random random(sample_count(seconds) + static_cast<std::size_t>(count));
  Sound sum;
  for (int i = 0; i < count; ++i) {
    // The first grain opens the sound, and the others stay within half a slot of their place: of
    // 10 in 2 seconds, grain 3 falls between 0.5 and 0.7.
    const double start = i == 0 ? 0 : (i + random.between(-0.5, 0.5)) * seconds / count;
    const double gain = random.between(0.35, 1);
    sum.add(grain(random), start, gain);
  }
  return sum.peaking();
}

Sound repeat(int count, double interval, const Grain& grain) {
  Random random(sample_count(interval) + static_cast<std::size_t>(count));
  Sound sum;
  for (int i = 0; i < count; ++i) {
    // Late by up to 8 percent of the interval but not early, so the start does not fall below 0.
    const double start = (i + random.between(0, 0.08)) * interval;
    const double gain = random.between(0.75, 1);
    sum.add(grain(random), start, gain);
  }
  return sum;
}

Sound repeat(int count, double interval, const Sound& sound) {
  return repeat(count, interval, [&sound](Random&) { return sound; });
}

}  // namespace brisolt::art::audio
