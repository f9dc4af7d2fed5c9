/*
 * Fills a block cell by cell from a recipe and a seed. Water is settled first, from the four
 * corners of each cell; a dry cell then falls to rocks, woods, sights or ground, in that order.
 * Chance comes only from lattice values, so the same recipe and seed give the same block. Cells
 * must be filled row by row, since a draw is checked against neighbours already placed.
 */
#include "world/rules/landscape.h"

#include <algorithm>

#include "world/rules/lattice_noise.h"

namespace brisolt {
namespace {

/// Keeps the layers of one block independent of each other.
enum Layer : std::uint32_t { lakes, rocks, woods, sights, choice, layer_count };

constexpr std::array<TileNumber, 6> kOpenWater{38, 38, 38, 38, 39, 40};

/// A point of a block in half cells, the unit in which both cell centres and corners are whole numbers.
struct Spot {
  int x;
  int y;
};

class Layout {
 public:
  // Multiplying leaves each seed its own run of layer seeds: 7 uses 35 to 39 and 8 starts at 40. A
  // new layer must go before `layer_count`.
  Layout(const Landscape& landscape, std::uint32_t seed) : landscape_(landscape), seed_(seed * layer_count) {}

  Block run() {
    for (int row = 0; row < kBlockSize; ++row) {
      for (int column = 0; column < kBlockSize; ++column) block_[row][column] = tile_at(column, row);
    }
    return block_;
  }

 private:
  TileNumber tile_at(int column, int row) const {
    // Odd rows sit half a cell to the right. Cell (0, 0) has its right corner at (1, 0), which is
    // also the top corner of cell (0, 1), so both agree on whether it is wet.
    const Spot spot{2 * column + row % 2, row};
    const unsigned wet = wet_corners(spot);
    if (wet != 0 && wet != wet_all) return lake_tile(wet);
    return pick(wet == wet_all ? kOpenWater : dry_tiles(spot), column, row);
  }

  std::span<const TileNumber> dry_tiles(Spot spot) const {
    if (patch(spot, rocks, 3.1) < landscape_.rocks.extent) return landscape_.rocks.tiles;
    if (patch(spot, woods, 2.7) < landscape_.woods.extent) return landscape_.woods.tiles;
    if (lattice_value(spot.x, spot.y, seed_ + sights) < landscape_.sight_share) return landscape_.sights;
    return landscape_.ground;
  }

  double patch(Spot spot, Layer layer, double size) const {
    return lattice_noise(spot.x / size, spot.y / size, seed_ + layer);
  }

  bool is_wet(Spot corner) const {
    constexpr int dry_margin = 2;
    constexpr double rise_per_step = 0.12;
    const int to_edge = std::min({corner.x, 2 * kBlockSize - 1 - corner.x, corner.y, kBlockSize - 1 - corner.y});
    // Makes water rarer towards the edge: the noise is raised by 0.24 two steps from it, by 0.12
    // at three and by nothing from four on. Nearer than two steps a corner is dry whatever the
    // noise, which keeps shores from being cut off at the border.
    const double bank = rise_per_step * std::max(0, 2 * dry_margin - to_edge);
    return to_edge >= dry_margin && patch(corner, lakes, 4.6) + bank < landscape_.lake_extent;
  }

  unsigned wet_corners(Spot spot) const {
    const auto bit = [&](int dx, int dy, WetCorner corner) { return is_wet({spot.x + dx, spot.y + dy}) ? corner : 0U; };
    return bit(-1, 0, wet_left) | bit(0, -1, wet_top) | bit(0, 1, wet_bottom) | bit(1, 0, wet_right);
  }

  /// Draws again when the tile repeats a neighbour, since twins side by side give the tiling away.
  TileNumber pick(std::span<const TileNumber> tiles, int column, int row) const {
    constexpr int attempts = 4;
    // The list must not be empty. If every attempt repeats a neighbour, the last draw stands, as
    // it must with a list of one tile.
    TileNumber tile = tiles.front();
    for (int attempt = 0; attempt < attempts; ++attempt) {
      // The shift by whole blocks gives each attempt lattice points that no other cell of the
      // block reads. The value stays below 1, so the index stays in range: 0.7 of six tiles gives
      // index 4.
      const double draw = lattice_value(column + attempt * kBlockSize, row, seed_ + choice);
      tile = tiles[static_cast<std::size_t>(draw * static_cast<double>(tiles.size()))];
      if (!repeats_neighbour(tile, column, row)) break;
    }
    return tile;
  }

  bool repeats_neighbour(TileNumber tile, int column, int row) const {
    const auto holds = [&](int c, int r) { return c >= 0 && c < kBlockSize && r >= 0 && block_[r][c] == tile; };
    // The two cells touching from above are columns 2 and 3 for column 3 of an even row, but 3 and
    // 4 in an odd one. At the sides one of them may fall outside the block, which `holds` turns
    // away.
    const int upper_left = column - 1 + row % 2;
    return holds(column - 1, row) || holds(column, row - 2) || holds(upper_left, row - 1) ||
           holds(upper_left + 1, row - 1);
  }

  // Borrowed, so the recipe must outlive the layout.
  const Landscape& landscape_;
  std::uint32_t seed_;
  Block block_{};
};

}  // namespace

Block lay_out(const Landscape& landscape, std::uint32_t seed) { return Layout(landscape, seed).run(); }

}  // namespace brisolt
