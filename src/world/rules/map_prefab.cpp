/*
 * Builds the fixed set of terrain blocks that the world is put together from: four corners,
 * variants for each edge and variants for the interior. Tile lists feed the landscapes, the
 * landscapes are grouped by the place their blocks take, and BlockMaker turns each one into a
 * block. The landscape is laid out first, and the sides on the world's edge are then overwritten
 * with mountains. The one piece of state is a seed that steps once per block, so the order of the
 * calls decides how the blocks look.
 */
#include "world/rules/map_prefab.h"

#include <algorithm>

#include "world/rules/landscape.h"
#include "world/rules/lattice_noise.h"

namespace brisolt {
namespace {

constexpr TileNumber kGrass[]{1};
constexpr TileNumber kMeadow[]{1, 1, 1, 9, 9, 9, 10, 10, 10, 2, 2, 3, 3, 5, 17, 17, 18, 19, 20, 21, 22, 23};
constexpr TileNumber kHeath[]{1, 1, 9, 9, 10, 10, 3, 5, 5, 17, 19, 20, 21, 23};
constexpr TileNumber kSand[]{41, 41, 41, 42, 42, 43, 43, 43, 80, 81, 81};
constexpr TileNumber kSnow[]{71, 71, 71, 72, 72, 73, 83, 83};

constexpr TileNumber kLoneTrees[]{6, 7, 59, 60, 61, 64};
constexpr TileNumber kCountrySights[]{4, 6, 6, 7, 7, 8, 12, 13, 14, 47, 59, 59, 60, 60, 61, 61, 62, 63, 64, 65, 85};
constexpr TileNumber kFarmSights[]{6, 7, 8, 59, 61, 63, 63, 65};
constexpr TileNumber kWetSights[]{6, 7, 8, 12, 16, 16, 61, 64};
constexpr TileNumber kHighlandSights[]{14, 47, 49, 60, 60, 60, 62, 64, 64, 85};
constexpr TileNumber kBorderSights[]{2, 3, 4, 5, 6, 7, 9, 10, 17, 18, 19, 20, 21, 22, 23, 47, 59, 60, 61, 62, 64};
constexpr TileNumber kDuneSights[]{44, 66, 66, 82, 82};
constexpr TileNumber kDesertSights[]{44, 66, 66, 69, 70, 82, 82};
constexpr TileNumber kLoneFirs[]{74};
constexpr TileNumber kSnowSights[]{74, 74, 74, 79};

constexpr TileNumber kOaks[]{11, 11, 58, 58, 15, 15, 56, 12, 13};
constexpr TileNumber kPines[]{48, 48, 50, 50, 55, 15};
constexpr TileNumber kMixedWood[]{11, 15, 48, 50, 56, 57, 58};
constexpr TileNumber kAutumnWood[]{57, 57, 84, 84, 56, 58};
constexpr TileNumber kFirs[]{75, 76};

constexpr TileNumber kMountains[]{51, 52, 54, 49};
constexpr TileNumber kHills[]{14, 47, 51, 54};
constexpr TileNumber kMesas[]{67, 68};
constexpr TileNumber kWhitePeaks[]{77, 78};

constexpr Landscape kPlain{kMeadow, kLoneTrees, 0.24};
constexpr Landscape kGroves{kMeadow, kCountrySights, 0.2, {kOaks, 0.28}, {kHills, 0.1}};
constexpr Landscape kDowns{kMeadow, kCountrySights, 0.2, {kMixedWood, 0.25}, {kHills, 0.2}};
constexpr Landscape kMeres{kMeadow, kWetSights, 0.18, {kMixedWood, 0.27}, {}, 0.28};
constexpr Landscape kOakForest{kMeadow, kCountrySights, 0.18, {kOaks, 0.5}};
constexpr Landscape kPineForest{kHeath, kHighlandSights, 0.16, {kPines, 0.5}, {kMountains, 0.12}};
constexpr Landscape kLakeland{kMeadow, kWetSights, 0.15, {kOaks, 0.24}, {}, 0.5};
constexpr Landscape kHighlands{kHeath, kHighlandSights, 0.16, {kPines, 0.28}, {kMountains, 0.48}};
constexpr Landscape kAutumnForest{kMeadow, kCountrySights, 0.18, {kAutumnWood, 0.46}};
constexpr Landscape kSnowfield{kSnow, kLoneFirs, 0.16, {kFirs, 0.2}};
constexpr Landscape kFarmland{kMeadow, kFarmSights, 0.2, {kOaks, 0.2}, {}, 0.16};
constexpr Landscape kSnowyRange{kSnow, kSnowSights, 0.16, {kFirs, 0.34}, {kWhitePeaks, 0.44}};
constexpr Landscape kDunes{kSand, kDuneSights, 0.22};
constexpr Landscape kBadlands{kSand, kDesertSights, 0.18, {}, {kMesas, 0.36}};
constexpr Landscape kMarches{kGrass, kBorderSights, 0.17, {kMixedWood, 0.17}};

constexpr std::array kInterior{kPlain,     kGroves,       kDowns,     kMeres,    kOakForest,  kPineForest, kLakeland,
                               kHighlands, kAutumnForest, kSnowfield, kFarmland, kSnowyRange, kDunes,      kBadlands};
constexpr std::array kTopAndBottom{kGroves, kDowns, kPineForest};
// The doubled entry is laid out under two different seeds, so it is a second variant rather than a
// copy of the first.
constexpr std::array kLeftAndRight{kMarches, kMarches, kGroves, kDowns};

// Bit flags, so that a corner can join two sides: `top | left` is 3.
enum Side : unsigned { none = 0, left = 1, top = 2, bottom = 4, right = 8 };

/// The mountains that ring the world, by the distance from its edge in half cells. Foothills follow them.
constexpr std::array<TileNumber, 3> kBorderRange{46, 45, 53};
// Used only at distance 3, right behind the three rings of the border range.
constexpr std::array<TileNumber, 4> kFoothills{48, 49, 50, 55};

// Odd rows sit half a cell to the right, so x counts half cells from 0 to 47. With only `left`
// set, row 1, column 1 gives x = 3, hence distance 3. In a corner the nearer side wins: row 2,
// column 5 under `top | left` is 10 from the left and 2 from the top, so 2.
std::size_t distance_to_border(int column, int row, unsigned sides) {
  const int x = 2 * column + row % 2;
  // A side that is not asked for answers 24, beyond every ring, so it can never win over a near
  // one.
  const auto from = [&](Side side, int distance) { return (sides & side) != 0 ? distance : kBlockSize; };
  return std::min(
      {from(left, x), from(right, 2 * kBlockSize - 1 - x), from(top, row), from(bottom, kBlockSize - 1 - row)});
}

class BlockMaker {
 public:
  Block block(const Landscape& landscape, unsigned sides) {
    // The seed steps before the layout, and raise_border reads the same value afterwards. Each
    // block thus has one seed of its own, starting from 1.
    Block block = lay_out(landscape, ++seed_);
    if (sides != none) raise_border(block, sides);
    return block;
  }

  std::vector<Block> variants(std::span<const Landscape> landscapes, unsigned sides) {
    std::vector<Block> blocks;
    for (const Landscape& landscape : landscapes) blocks.push_back(block(landscape, sides));
    return blocks;
  }

 private:
  void raise_border(Block& block, unsigned sides) const {
    for (int row = 0; row < kBlockSize; ++row) {
      for (int column = 0; column < kBlockSize; ++column) {
        const std::size_t distance = distance_to_border(column, row, sides);
        if (distance < kBorderRange.size()) {
          block[row][column] = kBorderRange[distance];
        } else if (distance == kBorderRange.size()) {
          // Scales the noise to an index into the four foothills: 0.6 gives 2.4, cut to 2, which
          // is tile 50. The value must stay below 1, or the index would run past the array.
          block[row][column] =
              kFoothills[static_cast<std::size_t>(lattice_value(column, row, seed_) * kFoothills.size())];
        }
      }
    }
  }

  std::uint32_t seed_ = 0;
};

}  // namespace

MapPrefab make_map_prefab() {
  BlockMaker make;
  // A braced list is evaluated from left to right, so the seeds are fixed: the corners take 1 to
  // 4, T 5 to 7, B 8 to 10, L 11 to 14, R 15 to 18 and C 19 to 32. Adding a landscape to a group
  // or moving a member shifts the seed of every block after it and so changes the terrain.
  return {.TL = make.block(kPineForest, top | left),
          .TR = make.block(kPineForest, top | right),
          .BL = make.block(kDowns, bottom | left),
          .BR = make.block(kDowns, bottom | right),
          .T = make.variants(kTopAndBottom, top),
          .B = make.variants(kTopAndBottom, bottom),
          .L = make.variants(kLeftAndRight, left),
          .R = make.variants(kLeftAndRight, right),
          .C = make.variants(kInterior, none)};
}

}  // namespace brisolt
