#pragma once

#include "art/kit/canvas.h"

// Whatever takes a `phase` loops seamlessly as it runs from 0 to 1; a `progress` plays once, from 0 to 1.

namespace brisolt::art {

/// A soft halo with a bright heart.
void glow(Canvas& canvas, Point center, double radius, Color color);

/// Spokes of light that fade outwards.
void rays(Canvas& canvas, Point center, double radius, Color color, int count = 12, double phase = 0);

/// One four-pointed glint.
void sparkle(Canvas& canvas, Point center, double radius, Color color = 0xfff3b8);

struct Twinkle {
  int count = 8;
  double radius = 10;
  Color color = 0xfff3b8;
  int seed = 0;
};
/// Glints that swell and fade all over the box.
void sparkles(Canvas& canvas, Box area, double phase, const Twinkle& twinkle = {});

/// One round billow of smoke, dust or cloud, lit from the top left.
void puff(Canvas& canvas, Point center, double radius, Color color, int seed = 0);

struct Plume {
  Color color{0xe4e0da, 0.8};
  double drift = 0.2;  ///< Sideways, as a share of the box's width.
  int puffs = 9;
  int seed = 0;
};
/// Smoke that rises from the middle of the box's bottom edge and thins out at the top.
void smoke(Canvas& canvas, Box area, double phase, const Plume& plume = {});

/// Flames and embers that stand on the box's bottom edge.
void fire(Canvas& canvas, Box area, double phase, int seed = 0);

/// A flash, a fireball and the smoke that it leaves.
void explosion(Canvas& canvas, Point center, double radius, double progress, int seed = 0);

/// A shell that bursts into drooping trails of sparks.
void firework(Canvas& canvas, Point center, double radius, double progress, Color color, int seed = 0);

/// A band of light that crosses what is painted in the box, from left to right.
void gleam(Canvas& canvas, Box area, double progress);

}  // namespace brisolt::art
