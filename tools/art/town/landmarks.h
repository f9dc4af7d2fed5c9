#pragma once

#include <vector>

#include "art/kit/canvas.h"
#include "art/kit/iso/model.h"

namespace brisolt::art::town {

/// Something with a fixed place in the town picture.
struct Landmark {
  Point at;           ///< Design units.
  double radius = 0;  ///< Of the ground that plants keep off, in the scene's units.
  std::function<void(iso::Model&)> build;
  void (*water)(Canvas&, Point) = nullptr;  ///< Paints the water that falls or breaks on it.
};

std::vector<Landmark> landmarks();
void paint_landmark(Canvas& canvas, const Landmark& landmark);

}  // namespace brisolt::art::town
