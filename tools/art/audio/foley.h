#pragma once

#include "art/audio/sound.h"

/// The sounds of things. Each peaks at about 1, so that the gains in a mix say how loud a layer is.
namespace brisolt::art::audio {

/// Noise through a band that moves as `hertz`, swelling and ebbing.
Sound whoosh(double seconds, const Curve& hertz);
Sound thud(double hertz = 110);
Sound rumble(double seconds);
Sound explosion(double seconds);

// Wood, cloth and paper.
Sound knock(double hertz);
Sound hammering(int blows, double hertz);
Sound clatter(int pieces, double seconds, double hertz);
Sound creak(double seconds, const Curve& slips_per_second);
Sound door();
Sound sawing(int strokes, double interval);
Sound rustle(double seconds, double hertz);
Sound dice(int bounces, double seconds);

// Metal, stone and glass.
Sound clink(double hertz);
Sound coins(int count, double seconds);
Sound anvil(double hertz);
Sound latch(double hertz);
Sound ratchet(int teeth, double hertz);
Sound armour(double seconds);
Sound pickaxe(int blows, double hertz);
Sound rubble(double seconds);
/// Chimes that run up a pentatonic scale from `note`.
Sound sparkle(int count, double note);

// Arms.
Sound sword_drawn();
Sound sword_clash(double hertz);
Sound melee(int blows, double seconds);
Sound arrow(double flight);
Sound marching(int steps);
Sound gallop(int strides, double interval);

// Nature.
Sound wind(double seconds, const Curve& hertz);
Sound wave(double seconds);
Sound bubbles(int count, double seconds, double hertz);
Sound fire(double seconds);
Sound birdsong(int chirps, double hertz);

}  // namespace brisolt::art::audio
