#pragma once

#include <functional>
#include <initializer_list>

#include "art/audio/sound.h"
#include "art/kit/random.h"

namespace brisolt::art::audio {

double hertz_of(double note);

/// The note `steps` up the major pentatonic scale from `root`.
double pentatonic(double root, int steps);

/// White noise, always the same for the same arguments.
Sound noise(double seconds, double seed = 0);

struct Timbre {
  /// The strength of each harmonic, from the fundamental up.
  std::vector<double> harmonics = {1};
  /// How far the pitch sways, as a share of itself.
  double vibrato = 0;
  double vibrato_hertz = 5;
};

/// `count` harmonics, each as strong as its number to the power of minus `slope`; a slope of 1 is a sawtooth.
std::vector<double> falling_harmonics(int count, double slope);

Sound tone(double seconds, const Curve& hertz, const Timbre& timbre = {});

struct Partial {
  double ratio = 1;
  double gain = 1;
  /// The share of the whole sound for which this partial rings.
  double life = 1;
};

/// A struck body, ringing in partials that need not be harmonic.
Sound ring(double seconds, double hertz, std::initializer_list<Partial> partials);

/// A plucked string that dies away in `seconds`. `brightness` runs from 0 (a fingertip) to 1 (a quill).
Sound plucked_string(double seconds, double hertz, double brightness);

using Grain = std::function<Sound(Random&)>;

/// `count` grains at uneven times and levels within `seconds`: coins, rubble, birds.
Sound scatter(int count, double seconds, const Grain& grain);

/// `count` grains about `interval` apart, as a hand or a foot would time them.
Sound repeat(int count, double interval, const Grain& grain);
Sound repeat(int count, double interval, const Sound& sound);

}  // namespace brisolt::art::audio
