/*
 * Turns a note and a length into the sound of an instrument. Plucked and struck instruments add a
 * fixed ringing time to the length asked for, while blown, bowed and sung ones add a shorter tail
 * and fade in and out. The latter are brought to a lower peak around held_level, after filtering
 * and shaping, since those steps change the level. Most functions take a note number and convert
 * it with hertz_of.
 */
#include "art/audio/instruments.h"

#include <algorithm>

#include "art/audio/sources.h"

namespace brisolt::art::audio {
namespace {

/// A held note must peak this much lower than a struck one to sound as loud.
constexpr double held_level = 0.5;

/// Two players on one note, never quite in tune with each other.
Sound duet(double seconds, double hertz, const std::vector<double>& harmonics) {
  // At 440 Hz the players are at 439.56 and 440.88, so they beat about 1.3 times a second. The
  // second is at half gain, which keeps the beat from cancelling the note.
  return mix({{tone(seconds, hertz * 0.999, {harmonics, 0.003, 4.7})},
              {tone(seconds, hertz * 1.002, {harmonics, 0.004, 5.4}), 0, 0.5}});
}

}  // namespace

Sound lute(double note, double seconds) {
  return plucked_string(seconds + 1.3, hertz_of(note), 0.6).low_pass({4200, 1500});
}

Sound harp(double note, double seconds) {
  return plucked_string(seconds + 2.2, hertz_of(note), 0.2).low_pass({3200, 1400});
}

Sound dulcimer(double note, double seconds) {
  // Two strings a twentieth of a note apart stand for one course. Together they can pass 1, hence
  // the final peaking.
  const auto course = [&](double detune) { return plucked_string(seconds + 1.8, hertz_of(note + detune), 0.9); };
  return mix({{course(-0.02)}, {course(0.03), 0, 0.7}}).low_pass(5500).peaking();
}

Sound flute(double note, double seconds) {
  // Tone and breath share this length so that they end together under the same fade.
  const double length = seconds + 0.06;
  const Sound breath = noise(length, note).band_pass(hertz_of(note + 12), 5).shaped({1, 0.4, 0.3, 0.3});
  return mix({{tone(length, hertz_of(note), {{1, 0.22, 0.14, 0.035, 0.02}, 0.004})}, {breath, 0, 0.4}})
      .shaped({0.85, 1, 0.9, 0.7})
      .faded(0.045, 0.09)
      .peaking(held_level * 0.8);
}

Sound shawm(double note, double seconds) {
  return tone(seconds + 0.04, hertz_of(note), {{0.8, 0.6, 1, 0.35, 0.4, 0.12, 0.12, 0.05}, 0.003, 5.5})
      .low_pass(2400)
      .shaped({0.9, 1, 0.7})
      .faded(0.035, 0.08)
      .peaking(held_level);
}

Sound horn(double note, double seconds) {
  const double hertz = hertz_of(note);
  // Brass brightens as it gets louder, so the filter follows the swell.
  return duet(seconds + 0.08, hertz, falling_harmonics(14, 0.9))
      .low_pass({hertz * 1.8, hertz * 4.5, hertz * 3.8, hertz * 3.2, hertz * 2})
      .shaped({0.8, 1, 0.9, 0.7})
      .faded(0.04, 0.12)
      .peaking(held_level);
}

Sound viol(double note, double seconds) {
  return duet(seconds + 0.25, hertz_of(note), falling_harmonics(16, 1.15))
      .low_pass(2100)
      .shaped({0.8, 1, 0.75})
      .faded(std::min(seconds / 3, 0.35), 0.35)
      .peaking(held_level * 1.2);
}

Sound choir(double note, double seconds) {
  const Sound throat = duet(seconds + 0.45, hertz_of(note), falling_harmonics(14, 1.2));
  // These bands stay where they are whatever the note, as the resonances of a mouth do, and so the
  // vowel holds while the melody moves.
  return mix({{throat.band_pass(480, 2)}, {throat.band_pass(900, 5), 0, 0.7}, {throat.band_pass(2600, 8), 0, 0.3}})
      .faded(std::min(seconds / 2, 0.5), 0.55)
      .peaking(held_level);
}

Sound bell(double note, double seconds) {
  return ring(seconds + 1.8, hertz_of(note),
              {{0.5, 0.5, 1},
               {1, 1, 0.8},
               {1.004, 0.4, 0.9},
               {1.19, 0.45, 0.6},
               {1.5, 0.25, 0.45},
               {2, 0.6, 0.5},
               {2.66, 0.2, 0.25},
               {3.01, 0.25, 0.2},
               {4.16, 0.15, 0.12}});
}

Sound chime(double note, double seconds) {
  return ring(seconds + 0.6, hertz_of(note), {{1, 1, 1}, {2, 0.15, 0.6}, {4, 0.15, 0.3}, {6.27, 0.05, 0.1}});
}

// The signature matches Instrument, but the first value is a frequency, not a note number.
Sound drum(double hertz, double seconds) {
  const Sound skin = ring(seconds, hertz, {{1, 1, 1}, {1.59, 0.6, 0.6}, {2.14, 0.45, 0.45}, {2.92, 0.3, 0.3}});
  return mix({{skin}, {noise(0.06, hertz).low_pass(1400).struck().peaking(0.5)}}).peaking();
}

Sound tambourine() {
  const Sound shake = noise(0.22);
  return mix({{shake.band_pass(5600, 7)}, {shake.band_pass(8300, 9)}}).fluttering(48, 0.5).struck().peaking();
}

}  // namespace brisolt::art::audio
