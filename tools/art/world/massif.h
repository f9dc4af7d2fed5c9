#pragma once

#include "art/kit/iso/model.h"

namespace brisolt::art::world {

struct Peak {
  iso::Vec3 at;
  double radius = 100;
  double height = 120;
};

struct Massif {
  std::vector<Peak> peaks;
  Color stone = 0xa69c90;
  Color turf = 0x688c44;   ///< On the lowest ledges.
  double turf_line = 16;   ///< The height up to which it grows; 0 for none.
  double snow_line = 1e3;  ///< The height above which snow lies.
  int seed = 0;
};

/// Sharp summits with spurs and lesser crags, in facets bold enough to read from afar.
void massif(iso::Model& model, const Massif& plan);

}  // namespace brisolt::art::world
