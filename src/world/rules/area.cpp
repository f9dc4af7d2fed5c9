#include "world/rules/area.h"

#include <bit>
#include <cassert>

namespace brisolt {
namespace {

using enum Climate;
using enum Cover;

constexpr TileFlags kFree{};
constexpr TileFlags kBlocked{0, {0, 0, 0, 0}, {0, 0}, {0, 0}};
constexpr TileFlags kLeftBlocked{0, {0, 1, 1, 1}};
constexpr TileFlags kTopBlocked{0, {1, 0, 1, 1}};
constexpr TileFlags kRightBlocked{0, {1, 1, 1, 0}};

/// A dry corner has room for an army unless the water reaches round it on both sides.
constexpr TileFlags shore(unsigned wet_corners) {
  if (std::popcount(wet_corners) > 2) return kBlocked;
  const auto dry = [&](WetCorner corner) { return (wet_corners & corner) == 0 ? 1 : 0; };
  return {0, {dry(wet_left), dry(wet_top), dry(wet_bottom), dry(wet_right)}};
}

constexpr std::array kTiles{
    Tile{"_G1", kFree},                                     // 1 grass
    Tile{"_G2", kFree},                                     // 2 daisies
    Tile{"_G3", kFree},                                     // 3 bushes
    Tile{"_G4", {0, {1, 0, 0, 1}, {0, 1}, {1, 0}}},         // 4 two trees
    Tile{"_G5", kFree},                                     // 5 stones
    Tile{"_G6", kTopBlocked},                               // 6 an oak
    Tile{"_G7", kLeftBlocked},                              // 7 an oak
    Tile{"_G8", kBlocked, water},                           // 8 pond
    Tile{"_G9", kFree},                                     // 9 grass
    Tile{"_G10", kFree},                                    // 10 grass
    Tile{"_G11", kBlocked, wood},                           // 11 oaks
    Tile{"_G12", {0, {1, 0, 1, 0}, {0, 1}, {0, 0}}, wood},  // 12 copse
    Tile{"_G13", {0, {1, 1, 0, 0}, {0, 0}, {1, 0}}, wood},  // 13 copse
    Tile{"_G14", kBlocked, rock},                           // 14 crag
    Tile{"_G15", kBlocked, wood},                           // 15 mixed wood
    Tile{"_G16", kBlocked, water},                          // 16 marsh
    Tile{"_GL01", kFree},                                   // 17 tall grass
    Tile{"_GL02", kFree},                                   // 18 poppies
    Tile{"_GL03", kFree},                                   // 19 heather
    Tile{"_GL04", kFree},                                   // 20 bare earth
    Tile{"_GL12", kFree},                                   // 21 fallen tree
    Tile{"_GL13", kFree},                                   // 22 buttercups
    Tile{"_GL14", kFree},                                   // 23 stumps and toadstools
    Tile{"_W01", shore(1), water},                          // 24 shore
    Tile{"_W02", shore(2), water},                          // 25 shore
    Tile{"_W03", shore(3), water},                          // 26 shore
    Tile{"_W04", shore(4), water},                          // 27 shore
    Tile{"_W05", shore(5), water},                          // 28 shore
    Tile{"_W06", shore(6), water},                          // 29 shore
    Tile{"_W07", shore(7), water},                          // 30 shore
    Tile{"_W08", shore(8), water},                          // 31 shore
    Tile{"_W09", shore(9), water},                          // 32 shore
    Tile{"_W10", shore(10), water},                         // 33 shore
    Tile{"_W11", shore(11), water},                         // 34 shore
    Tile{"_W12", shore(12), water},                         // 35 shore
    Tile{"_W13", shore(13), water},                         // 36 shore
    Tile{"_W14", shore(14), water},                         // 37 shore
    Tile{"_W15", shore(15), water},                         // 38 open water
    Tile{"_W16", kBlocked, water},                          // 39 water lilies
    Tile{"_W17", kBlocked, water},                          // 40 islet
    Tile{"_D1", kFree, open, desert},                       // 41 sand
    Tile{"_D2", kFree, open, desert},                       // 42 dunes
    Tile{"_D3", kFree, open, desert},                       // 43 dry scrub
    Tile{"_D4", kFree, open, desert},                       // 44 bones
    Tile{"_M1", kBlocked, rock},                            // 45 peaks of the border
    Tile{"_M2", kBlocked, rock},                            // 46 peaks of the border
    Tile{"_H1", kBlocked, rock},                            // 47 green hills
    Tile{"_F1", kBlocked, wood},                            // 48 pines
    Tile{"_M3", kBlocked, rock},                            // 49 crag among pines
    Tile{"_F2", kBlocked, wood},                            // 50 pines
    Tile{"_M4", kBlocked, rock},                            // 51 mountain
    Tile{"_M5", kBlocked, rock},                            // 52 twin peaks
    Tile{"_M6", kBlocked, rock},                            // 53 foothills
    Tile{"_M7", kBlocked, rock},                            // 54 ridge
    Tile{"_F3", kBlocked, wood},                            // 55 pines and boulders
    Tile{"_F4", kBlocked, wood},                            // 56 birches
    Tile{"_F5", kBlocked, wood},                            // 57 autumn wood
    Tile{"_F6", kBlocked, wood},                            // 58 oaks
    Tile{"_F7", kRightBlocked},                             // 59 a maple
    Tile{"_F8", kTopBlocked},                               // 60 three pines
    Tile{"_F9", kLeftBlocked},                              // 61 birches
    Tile{"_P1", kBlocked},                                  // 62 standing stones
    Tile{"_P2", kBlocked},                                  // 63 wheat field
    Tile{"_P3", kRightBlocked},                             // 64 boulders
    Tile{"_F10", kBlocked, wood},                           // 65 trees in blossom
    Tile{"_D5", kLeftBlocked, open, desert},                // 66 cacti
    Tile{"_D6", kBlocked, rock, desert},                    // 67 mesa
    Tile{"_D7", kBlocked, rock, desert},                    // 68 buttes
    Tile{"_D8", kBlocked, water, desert},                   // 69 oasis
    Tile{"_D9", kBlocked, wood, desert},                    // 70 palms
    Tile{"_S1", kFree, open, snow},                         // 71 snow
    Tile{"_S2", kFree, open, snow},                         // 72 drifts
    Tile{"_S3", kFree, open, snow},                         // 73 stones in the snow
    Tile{"_S4", kTopBlocked, open, snow},                   // 74 a fir
    Tile{"_S5", kBlocked, wood, snow},                      // 75 firs
    Tile{"_S6", kBlocked, wood, snow},                      // 76 firs
    Tile{"_S7", kBlocked, rock, snow},                      // 77 white peak
    Tile{"_S8", kBlocked, rock, snow},                      // 78 white ridge
    Tile{"_S9", kBlocked, water, snow},                     // 79 frozen pond
    Tile{"_D10", kFree, open, desert},                      // 80 a long dune
    Tile{"_D11", kFree, open, desert},                      // 81 ripples
    Tile{"_D12", kRightBlocked, open, desert},              // 82 red rocks
    Tile{"_S10", kFree, open, snow},                        // 83 dry grass in the snow
    Tile{"_F11", kBlocked, wood},                           // 84 maples
    Tile{"_P4", kBlocked},                                  // 85 a ruined tower
};

static_assert(kTiles[lake_tile(wet_all) - 1].name == "_W15");

}  // namespace

std::span<const Tile> Area::tiles() { return kTiles; }

const Tile& Area::tile(TileNumber number) {
  assert(number >= 1 && static_cast<std::size_t>(number) <= kTiles.size());
  return kTiles[number - 1];
}

}  // namespace brisolt
