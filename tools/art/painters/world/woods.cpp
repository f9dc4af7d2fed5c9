/*
 * Declares the wooded map tiles. Two helpers build a Terrain from a mix of species, one filling
 * the tile with forest and the other planting groups at chosen places. The declaring function runs
 * through lists of such tiles, and only those of the first list are given winters.
 */
#include "art/world/ground.h"
#include "art/world/growth.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;
using enum Species;

Terrain wood(const char* name, const std::vector<Species>& mix) {
  return {name, Relief::trees, [mix](Plot& plot) { forest(plot, mix); }};
}

/// `count` trees on each of the places, with a bush beside them.
Terrain trees(const char* name, const std::vector<Species>& mix, const std::vector<Vec3>& places, int count) {
  // The painter runs after this function has returned, so it holds its own copies of the mix, the
  // places and the count.
  return {name, Relief::trees, [=](Plot& plot) {
            for (const Vec3 place : places) {
              stain(plot, place, 34, {0x3c7a34, 0.3});
              copse(plot, mix, place, count);
              // The bush moves outwards as the group grows: 26 from the centre for one tree, 38
              // for three.
              bush(plot, place + around(plot.random.between(0, quarter), 20 + 6 * count), 9, {}, plot.seed());
            }
          }};
}

}  // namespace

void declare_world_woods(Catalogue& catalogue) {
  // The loop takes copies because the elements of a braced list are constant and `winters` is
  // still to be set.
  for (Terrain tile :
       {trees("_G4", {oak, birch}, {top_place, bottom_place}, 2), trees("_G6", {oak}, {top_place}, 1),
        trees("_G7", {oak}, {left_place}, 2), trees("_G12", {oak, oak, birch}, {top_place, right_place}, 3),
        trees("_G13", {oak, Species::pine, oak}, {bottom_place, right_place}, 3), wood("_G11", {oak}),
        wood("_G15", {oak, oak, Species::pine, birch})}) {
    tile.winters = {"ny"};
    declare_terrain(catalogue, tile);
  }
  // Written out by hand, since neither helper can add boulders to its trees.
  const Terrain among_boulders{"_F3", Relief::trees, [](Plot& plot) {
                                 for (const Vec3 place : {top_place, left_place, right_place})
                                   copse(plot, {Species::pine}, place, 3);
                                 boulders(plot, {30, 34}, 24);
                               }};
  for (const Terrain& tile :
       {wood("_F1", {Species::pine}), wood("_F2", {Species::pine}), among_boulders, wood("_F4", {birch}),
        wood("_F11", {maple, maple, golden}), wood("_F5", {maple, golden, golden, oak}),
        wood("_F6", {oak, oak, oak, oak, golden}), trees("_F7", {maple}, {right_place}, 1),
        trees("_F8", {Species::pine}, {top_place}, 3), trees("_F9", {birch}, {left_place}, 3),
        trees("_F10", {blossom}, {top_place, left_place, right_place, bottom_place}, 1)}) {
    declare_terrain(catalogue, tile);
  }
}

}  // namespace brisolt::art
