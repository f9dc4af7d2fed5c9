#pragma once

#include "art/kit/iso/model.h"

namespace brisolt::art::iso {

/// Which way a ridge runs. Along x the gable shows on the right, along y on the left.
enum class Axis { x, y };

struct Roof {
  Material cover = stuff::red_tiles;
  double rise = 24;
  Axis ridge = Axis::x;
  double eaves = 4;  ///< How far it overhangs.
};

// `top` is the middle of the top of the walls, and `size` their extent along x and y.

void gabled_roof(Model& model, Vec3 top, Point size, const Roof& roof, const Material& gable = stuff::plaster);
/// Over a square it is a pyramid.
void hipped_roof(Model& model, Vec3 top, Point size, const Roof& roof);
/// With a flared rim and a gilt knob. Fewer than 9 sides make a spire.
void conical_roof(Model& model, Vec3 top, double radius, double rise, const Material& cover, int sides = 24);
void dome(Model& model, Vec3 top, double radius, const Material& cover);
/// A small gabled window that faces +y (`Axis::y`) or +x, to be half sunk into a roof.
void dormer(Model& model, Vec3 base, Axis facing, const Material& cover);
/// From the height `from` up to its mouth.
void chimney(Model& model, Vec3 mouth, double from, double width = 8, const Material& material = stuff::stone);

}  // namespace brisolt::art::iso
