#pragma once

#include "art/world/plot.h"

namespace brisolt::art::world {

/// The texture of the ground and any water on it, made to join whatever tile lies next to it.
void paint_ground(Plot& plot, Climate climate, const Wetness& wetness);

/// Water over these corners of the cell. Its shores meet those of any neighbour that agrees on the corners.
Wetness lake(unsigned wet_corners, int seed);
Wetness pond(iso::Vec3 center, double radius, int seed);

/// A patch with a ragged edge.
void stain(Plot& plot, iso::Vec3 center, double radius, Color color);
void snow_patches(Plot& plot);
void tuft(Plot& plot, iso::Vec3 foot, double height, Color color);
void flowers(Plot& plot, iso::Vec3 center, double radius, int count, Color petals);
void reeds(Plot& plot, iso::Vec3 center, int count);
void lilies(Plot& plot, iso::Vec3 center, double radius, int count);
/// A low ridge of sand or snow with its lee side in the shade.
void drift(Plot& plot, iso::Vec3 center, double length, Color shade);

}  // namespace brisolt::art::world
