/*
 * Brings finished sounds to a common level, keeps them under the ceiling, and trims or loops them.
 * levelled removes the lowest bass first, because it would otherwise count towards the peaks, then
 * measures, scales and hands the result to limited. Each works on all channels together, so the
 * balance between left and right is kept.
 */
#include "art/audio/mastering.h"

#include <algorithm>
#include <cmath>

namespace brisolt::art::audio {
namespace {

/// The RMS of the loudest tenth of a second, with less bass and more treble, as the ear hears it.
double loudness(const Sound& sound) {
  constexpr std::size_t window = sample_count(0.1);
  const std::vector<float> body = sound.high_pass(140).samples;
  const std::vector<float> treble = sound.high_pass(3000).samples;
  const auto heard = [&](std::size_t i) { return body[i] * body[i] + 2 * treble[i] * treble[i]; };
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    energy += heard(i);
    // Dropping the sample that leaves the window keeps a running sum, so the cost doesn't grow
    // with the window's length.
    if (i >= window) energy -= heard(i - window);
    most = std::max(most, energy);
  }
  // A sound shorter than the window is still divided by the full window, so a brief click measures
  // quieter than a held sound of the same height.
  return std::sqrt(most / window);
}

/// Lowers each gain in the range until it climbs from a dip no faster than full scale in `seconds`.
void slow_recovery(auto gain, auto end, double seconds) {
  const auto step = static_cast<float>(1 / (seconds * sample_rate));
  for (float allowed = 1; gain != end; ++gain) allowed = *gain = std::min(*gain, allowed + step);
}

}  // namespace

Recording limited(Recording recording) {
  constexpr double look_ahead = 0.005, release = 0.1;
  constexpr auto highest = static_cast<float>(ceiling);
  std::vector<float> gains(recording.front().samples.size(), 1);
  for (const Sound& channel : recording) {
    for (std::size_t i = 0; i < gains.size(); ++i) {
      // A sample of 1 gives a gain of 0.63, and one below the ceiling gives exactly 1. Taking the
      // minimum over the channels gives them one shared gain.
      gains[i] = std::min(gains[i], highest / std::max(highest, std::abs(channel.samples[i])));
    }
  }
  slow_recovery(gains.begin(), gains.end(), release);
  // Running backwards turns the slow recovery into an early descent, so the gain is already down
  // when the peak arrives. Both passes only lower gains, so the ceiling still holds.
  slow_recovery(gains.rbegin(), gains.rend(), look_ahead);
  for (Sound& channel : recording) {
    for (std::size_t i = 0; i < gains.size(); ++i) channel.samples[i] *= gains[i];
  }
  return recording;
}

Recording levelled(Recording recording, double decibels) {
  constexpr double lowest_hertz = 35;
  double loudest = 0;
  for (Sound& channel : recording) {
    channel = channel.high_pass(lowest_hertz);
    loudest = std::max(loudest, loudness(channel));
  }
  // The sign counts: -20 decibels gives a factor of 0.1.
  for (Sound& channel : recording) channel = channel.shaped(std::pow(10, decibels / 20) / loudest);
  return limited(std::move(recording));
}

Sound trimmed(Sound sound) {
  // In a silent sound the limit is 0 and nothing is removed. The short fade afterwards hides the
  // click of the cut.
  const double audible = sound.peak() * 0.003;
  while (!sound.samples.empty() && std::abs(sound.samples.back()) < audible) sound.samples.pop_back();
  return sound.faded(0.0005, 0.02);
}

Sound looped(const Sound& sound, double seconds) {
  Sound loop = Sound::silence(seconds);
  // A sound of 5 seconds in a loop of 2 wraps twice, and the overlapping parts add up.
  for (std::size_t i = 0; i < sound.samples.size(); ++i) loop.samples[i % loop.samples.size()] += sound.samples[i];
  return loop;
}

}  // namespace brisolt::art::audio
