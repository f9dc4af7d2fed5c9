#pragma once

#include <vector>

#include "art/kit/iso/model.h"

namespace brisolt::art::town {

/// Something with a fixed place in the town picture.
struct Landmark {
  Point at;           ///< Design units.
  double radius = 0;  ///< Of the ground that plants keep off, in the scene's units.
  std::function<void(iso::Model&)> build;
};

std::vector<Landmark> landmarks();

}  // namespace brisolt::art::town
