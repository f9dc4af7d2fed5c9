/*
 * Builds voices of people and animals from a buzzing source passed through three resonances that
 * follow the shape of a mouth. The presets differ mainly in their curves of pitch and mouth, given
 * in hertz or as multiples of a base pitch. Some are then made to flutter, or are repeated and
 * strewn into laughter, a murmur or a crowd. The hiss alone starts from plain noise.
 */
#include "art/audio/voices.h"

#include <cmath>

#include "art/audio/sources.h"

namespace brisolt::art::audio {
namespace {

/// The vocal folds: a buzz whose level shakes irregularly, and more so the hoarser it is.
Sound folds(const Voice& voice) {
  Sound buzz =
      tone(voice.seconds, voice.pitch, {falling_harmonics(48, 0.8), voice.vibrato, voice.vibrato_hertz}).peaking();
  const Sound breath = noise(voice.seconds, voice.pitch.at(0));
  // Noise below 70 hertz serves as a slow random wobble; a rasp of 0.1 lets the level swing
  // between 0.7 and 1.3 times.
  const Sound shake = breath.low_pass(70).peaking(3 * voice.rasp);
  for (std::size_t i = 0; i < buzz.samples.size(); ++i) {
    const float air = breath.samples[i] * static_cast<float>(0.04 + voice.rasp / 2);
    buzz.samples[i] = (buzz.samples[i] + air) * (1 + shake.samples[i]);
  }
  return buzz;
}

Curve mouth_opening(double hertz) {
  // The opening grows far less than the pitch: 620 hertz for a voice at 100, about 790 at 200.
  const double widest = 620 * std::pow(hertz / 100, 0.35);
  return {widest * 0.55, widest, widest * 0.95, widest * 0.55};
}

}  // namespace

Sound voice(const Voice& voice) {
  const Sound source = folds(voice);
  const double middle = voice.mouth.at(0.5);
  const Curve second{voice.mouth.at(0) * 2, middle * 1.7, voice.mouth.at(1) * 2};
  // With the mouth's middle at 500 hertz, the upper two resonances stand at 850 and 1800 there,
  // weaker than the first.
  return mix({{source.band_pass(voice.mouth, 3.5)},
              {source.band_pass(second, 5), 0, 0.7},
              {source.band_pass(middle * 3.6, 7), 0, 0.3}})
      .low_pass(5000)
      .faded(voice.seconds * 0.15, voice.seconds * 0.45)
      .peaking();
}

Sound roar(double seconds, double hertz) {
  return voice({seconds, {hertz * 0.75, hertz * 1.2, hertz * 1.05, hertz * 0.65}, mouth_opening(hertz), 0.8, 0.05, 27});
}

Sound growl(double seconds, double hertz) {
  return voice({seconds, {hertz * 0.9, hertz * 1.1, hertz * 0.8}, {280, 420, 300}, 0.9})
      .fluttering(hertz / 3, 0.6)
      .peaking();
}

Sound grunt(double hertz) {
  return voice({0.24, {hertz * 1.1, hertz * 1.15, hertz * 0.75}, mouth_opening(hertz), 0.4});
}

Sound laugh(int syllables, double hertz) {
  // Deeper voices laugh more slowly: 0.19 seconds a syllable at 120 hertz, about 0.23 at 60.
  return repeat(syllables, 0.19 * std::pow(hertz / 120, -0.3),
                [&hertz](Random&) {
                  // Changes the captured parameter, so the pitch falls 5 percent with each call:
                  // from 200 it goes to 190, then 180.5.
                  hertz *= 0.95;
                  return voice({0.14, {hertz * 1.15, hertz * 0.95}, mouth_opening(hertz).at(0.4), 0.35});
                })
      .peaking();
}

Sound hiss(double seconds) {
  return noise(seconds).band_pass({3600, 5400, 4400}, 2.5).faded(seconds / 5, seconds / 2).peaking();
}

Sound howl(double seconds, double hertz) {
  return voice({seconds, {hertz * 0.7, hertz, hertz * 1.05, hertz, hertz * 0.75}, {350, 480, 330}, 0.05, 0.015, 5});
}

Sound neigh(double hertz) {
  return voice({1.1,
                {hertz * 0.8, hertz * 1.3, hertz * 1.1, hertz * 0.8, hertz * 0.45},
                {1100, 1300, 700},
                0.3,
                0.12,
                11})
      .fluttering(11, 0.5)
      .peaking();
}

Sound moo() { return voice({1.4, {98, 128, 134, 126, 92}, {210, 300, 560, 520, 300}, 0.12}); }

// One cry is made and mixed in three times, varying in time and level alone.
Sound gull() { return repeat(3, 0.3, voice({0.24, {1000, 1500, 1250, 950}, 1900, 0.15})).peaking(); }

Sound murmur(double seconds) {
  // At 24 a second and 0.14 to 0.3 seconds long, about five voices overlap.
  return scatter(static_cast<int>(seconds * 24), seconds,
                 [](Random& random) {
                   const double hertz = random.between(95, 240);
                   return voice({random.between(0.14, 0.3),
                                 {hertz, hertz * random.between(0.85, 1.12)},
                                 {random.between(320, 750), random.between(320, 750)}});
                 })
      .low_pass(1700)
      .faded(seconds / 5, seconds / 3)
      .peaking();
}

Sound cheer(double seconds, double hertz) {
  // The voices set in within the first fifth and last 0.7 to 0.9 of the time, so the end may pass
  // seconds by up to a tenth.
  return scatter(12, seconds / 5, [=](Random& random) {
    const double pitch = hertz * random.between(0.75, 1.45);
    return voice({seconds * random.between(0.7, 0.9),
                  {pitch * 0.8, pitch * 1.1, pitch, pitch * 0.8},
                  mouth_opening(pitch),
                  0.35});
  });
}

}  // namespace brisolt::art::audio
