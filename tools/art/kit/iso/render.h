#pragma once

#include "art/kit/canvas.h"
#include "art/kit/iso/model.h"

namespace brisolt::art::iso {

/// How a model is put on a canvas.
struct View {
  Point origin;          ///< The pixel at which the model's origin appears.
  double scale = 1;      ///< Pixels per unit.
  double shadow = 0.42;  ///< Opacity of the shadow on the ground, which falls to the right.
  double outline = 1;    ///< Pixels.
  double snow = 0;       ///< From 0 to 1: how much of what faces the sky is white.

  Point to_canvas(Vec3 point) const { return origin + project(point) * scale; }
};

/// Paints the model in sunlight from the top left, with its shadows and outline. The view is in the canvas's own
/// pixels: call this outside any placement.
void draw(Canvas& canvas, const Model& model, const View& view);

/// Paints a patch of ground with frayed edges, for a model to be drawn on. `rounding` is the radius of its corners.
void draw_yard(Canvas& canvas, const View& view, Vec3 center, Point size, const Material& material,
               double rounding = 14);

}  // namespace brisolt::art::iso
