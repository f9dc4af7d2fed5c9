#pragma once

#include "art/audio/sound.h"

namespace brisolt::art::audio {

/// Plays a note held for `seconds`; it may ring on after that. All instruments sound about equally loud.
using Instrument = Sound (*)(double note, double seconds);

Sound lute(double note, double seconds);
Sound harp(double note, double seconds);
Sound dulcimer(double note, double seconds);
Sound flute(double note, double seconds);
Sound shawm(double note, double seconds);
Sound horn(double note, double seconds);
Sound viol(double note, double seconds);
Sound choir(double note, double seconds);
Sound bell(double note, double seconds);
Sound chime(double note, double seconds);

Sound drum(double hertz, double seconds);
Sound tambourine();

}  // namespace brisolt::art::audio
