/*
 * Describes the mountain tiles of the world map and registers them. Most rows come from range,
 * which wraps a plan of peaks and a number of pines in a function that draws them when the plot is
 * dressed. The helpers grey and white fill in the settings their plans share, while crag places
 * everything by hand.
 */
#include "art/world/ground.h"
#include "art/world/growth.h"
#include "art/world/massif.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;

/// Peaks, with pines and boulders at their feet.
Terrain range(const char* name, const Massif& plan, int pines) {
  // The function copies the plan, since the calls in the table pass temporaries that are gone by
  // the time a plot is drawn.
  return {name, Relief::peaks, [=](Plot& plot) {
            const bool green = plot.view.snow == 0;
            if (green) stain(plot, {}, 112, {0x8c8c64, 0.5});
            // The captured plan is constant, so the plot's seed goes into a copy.
            Massif peaks = plan;
            peaks.seed = plot.seed();
            massif(plot, peaks);
            // Cuts an arc of 3.8 radians into equal sectors and picks a random spot in each, so
            // things spread out instead of crowding. With 4 pines a sector is 0.95 wide and the
            // first runs from -1.1 to -0.15.
            const auto at_foot = [&](int index, int count) {
              return around(mix(-1.1, 2.7, (index + plot.random.unit()) / count), plot.random.between(100, 118));
            };
            for (int i = 0; i < pines; ++i)
              plant(plot, Species::pine, at_foot(i, pines), plot.random.between(0.45, 0.72));
            for (int i = 0; i < 3; ++i) boulders(plot, at_foot(i, 3), plot.random.between(6, 12));
            // Bushes are left out under snow; the pines and boulders above stay.
            for (int i = 0; green && i < 5; ++i)
              foliage(plot, at_foot(i, 5).raised(4), plot.random.between(6, 9), 0x54903c, i);
          }};
}

Massif grey(const std::vector<Peak>& peaks) { return {.peaks = peaks, .snow_line = 104}; }
Massif white(const std::vector<Peak>& peaks) {
  return {.peaks = peaks, .stone = 0x949cb0, .turf = palette::snow, .snow_line = 70};
}

void crag(Plot& plot) {
  stain(plot, {}, 78, {0xa89c6c, 0.6});
  massif(plot, {.peaks = {{{-14, -14}, 66, 70}}, .turf_line = 0, .seed = 4});
  boulders(plot, {-30, 48}, 19);
  boulders(plot, {50, -22}, 16);
  plant(plot, Species::pine, {20, -74}, 0.8);
  bush(plot, {40, 34}, 11, {}, 1);
}

}  // namespace

void declare_world_mountains(Catalogue& catalogue) {
  // The last number in a range is its count of pines. With 0, as for `_M1`, the boulders are still
  // drawn.
  const Terrain tiles[]{
      {"_G14", Relief::trees, crag},
      range("_H1", {.peaks = {{{-22, -18}, 112, 72}, {{36, 20}, 76, 46}}, .turf_line = 30}, 5),
      range("_M1", grey({{{}, 156, 170}}), 0),
      range("_M2", grey({{{-8, -8}, 152, 158}}), 2),
      range("_M3", grey({{{-12, -12}, 122, 105}}), 9),
      range("_M4", grey({{{-6, -6}, 146, 162}}), 4),
      range("_M5", grey({{{-40, 18}, 116, 146}, {{44, -30}, 102, 112}}), 3),
      range("_M6", grey({{{-20, -10}, 126, 112}, {{44, 10}, 76, 62}}), 6),
      range("_M7", grey({{{0, -36}, 118, 136}, {{-46, 44}, 88, 90}, {{52, 14}, 76, 70}}), 4),
      range("_S7", white({{{-6, -6}, 146, 162}}), 4),
      range("_S8", white({{{36, -40}, 112, 142}, {{-40, 30}, 106, 112}}), 5),
  };
  for (const Terrain& tile : tiles) declare_terrain(catalogue, tile);
}

}  // namespace brisolt::art
