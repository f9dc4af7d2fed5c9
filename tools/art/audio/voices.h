#pragma once

#include "art/audio/sound.h"

/// The sounds of throats, human and otherwise. Each peaks at 1.
namespace brisolt::art::audio {

struct Voice {
  double seconds = 1;
  Curve pitch = 120;
  /// The mouth's lowest resonance: about 300 is a human "oo", 500 an "oh" and 750 an "ah". Big beasts lie lower.
  Curve mouth = {450, 750, 500};
  /// From 0, sung, to 1, a growl.
  double rasp = 0.2;
  double vibrato = 0.01;
  double vibrato_hertz = 7;
};

Sound voice(const Voice& voice);

/// An open-mouthed cry around `hertz`; the lower it is, the bigger the beast.
Sound roar(double seconds, double hertz);
Sound growl(double seconds, double hertz);
Sound grunt(double hertz);
Sound laugh(int syllables, double hertz);
Sound hiss(double seconds);
Sound howl(double seconds, double hertz);
Sound neigh(double hertz);
Sound moo();
Sound gull();

/// Many people talking, too far off to make out.
Sound murmur(double seconds);
/// Many people shouting at once.
Sound cheer(double seconds, double hertz);

}  // namespace brisolt::art::audio
