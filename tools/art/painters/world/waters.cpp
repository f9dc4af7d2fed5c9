/*
 * Declares the map tiles that hold water. A Wetness function gives a value for each point of a
 * tile, and the same function both shapes the water and tells the dressing where the shore runs,
 * so plants and stones follow it.
 */
#include <fmt/format.h>

#include "art/world/ground.h"
#include "art/world/growth.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;

/// Reeds, stones and lilies wherever the shore happens to run.
Terrain waterside(const std::string& name, const Wetness& wetness) {
  const auto dress = [wetness](Plot& plot) {
    int found = 0;
    for (int attempt = 0; attempt < 200 && found < 4; ++attempt) {
      const Vec3 at = plot.anywhere(0.75);
      // Random points are tried until one lies on the wanted level: 0.46 for the first three
      // finds, 0.72, further into the water, for the last. The finds become reeds, boulders, reeds
      // and lilies in that order. After 200 tries a tile with little shore simply gets fewer.
      if (std::abs(wetness(at) - (found == 3 ? 0.72 : 0.46)) > 0.02) continue;
      if (found == 3) lilies(plot, at, 14, 4);
      if (found == 1) boulders(plot, at, 8);
      if (found % 2 == 0) reeds(plot, at, 4);
      ++found;
    }
  };
  return {.name = name, .dress = dress, .wetness = wetness};
}

Wetness marsh() {
  return [pools = std::array{pond({-34, 30}, 42, 2), pond({30, -36}, 40, 3), pond({42, 46}, 26, 4)}](Vec3 at) {
    // Taking the wettest value lets overlapping pools merge.
    return std::max({pools[0](at), pools[1](at), pools[2](at)});
  };
}

Terrain islet() {
  const auto dress = [](Plot& plot) {
    stain(plot, {}, 32, 0x7fb048);
    plant(plot, Species::oak, {-6, -6}, 0.85);
    boulders(plot, {18, -10}, 9);
  };
  // A pond turned inside out: where land(at) is 0 the result is 1, and where it is 0.8 the result
  // is raised from 0.2 to 0.43.
  return {"_W17", Relief::trees, dress,
          [land = pond({}, 44, 5)](Vec3 at) { return std::clamp(1 - land(at), 0.43, 1.0); }};
}

}  // namespace

void declare_world_waters(Catalogue& catalogue) {
  for (unsigned corners = 1; corners <= wet_all; ++corners) {
    declare_terrain(catalogue, waterside(fmt::format("_W{:02}", corners), lake(corners, static_cast<int>(corners))));
  }
  declare_terrain(catalogue,
                  {.name = "_W16", .dress = [](Plot& plot) { lilies(plot, {}, 50, 13); }, .wetness = lake(wet_all, 0)});
  declare_terrain(catalogue, islet());
  declare_terrain(catalogue, waterside("_G8", pond({}, 68, 1)));
  declare_terrain(catalogue, waterside("_G16", marsh()));
}

}  // namespace brisolt::art
