/*
 * Works out a surface's colour at a point from arithmetic alone, with no stored images or state,
 * so the same material and point give the same colour. `texture_at` scales the point and picks a
 * pattern. Laid patterns find the piece under the point and shade it by the piece's own chance
 * values and the distance to its edges; the others turn layers of `wobble` into one signed tone
 * for `toned`.
 */
#include "art/kit/iso/material.h"

namespace brisolt::art::iso {
namespace {

/// A number from 0 to 1 that is fixed for each cell of a grid.
double cell_chance(int column, int row, int seed = 0) {
  // Unsigned arithmetic lets negative columns and rows wrap harmlessly. The top 24 bits divided by
  // 2 to the 24th give a result that can be 0 but never reaches 1.
  std::uint32_t bits = column * 0x27d4eb2du + row * 0x165667b1u + seed * 0x9e3779b9u;
  bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
  return (bits >> 8) / 16777216.0;
}

int whole(double value) {
  // The cast cuts towards zero, so negative fractions need one less: -1.5 is cut to -1 and
  // returned as -2, while -2.0 stays -2. Without this, patterns would mirror around zero.
  const int cut = static_cast<int>(value);
  return cut - (value < cut);
}

/// Smooth noise from -0.5 to 0.5, cheap enough for every sample of every picture.
double wobble(double x, double y) {
  // Blends the chances at the four corners of the cell. Neighbouring cells share corners, so the
  // noise runs on without a jump.
  const int column = whole(x), row = whole(y);
  const double across = smoothstep(0, 1, x - column), down = smoothstep(0, 1, y - row);
  const auto along = [&](int line) { return mix(cell_chance(column, line), cell_chance(column + 1, line), across); };
  return mix(along(row), along(row + 1), down) - 0.5;
}

Color toned(Color color, double by) { return by > 0 ? color.lighter(by) : color.darker(std::min(-by, 0.9)); }

/// One stone or tile of a surface laid in courses.
struct Piece {
  double across, down;  ///< From 0 to 1 within the piece.
  double chance, other_chance;
};

Piece piece_at(Point at, double width, double height, double stagger) {
  const int row = whole(at.y / height);
  // Odd rows shift by half a piece, so joints sit over the middle of the pieces next to them;
  // `stagger` adds a shift fixed for the row. The column depends on this, so the row must be known
  // first.
  const double along = at.x / width + row * 0.5 + stagger * cell_chance(row, 7);
  const int column = whole(along);
  return {along - column, at.y / height - row, cell_chance(column, row), cell_chance(column, row, 1)};
}

Color piece_color(const Material& material, const Piece& piece) {
  // Chances are spread over 0 to 1, so roughly 28 in 100 pieces take the accent.
  return piece.other_chance > 0.72 ? material.accent : material.color;
}

Color blocks(const Material& material, Point at, double width, double height) {
  const Point rough{at.x + wobble(at.x / 3, at.y / 3) * 0.8, at.y + wobble(at.x / 5 + 9, at.y / 4) * 0.7};
  const Piece stone = piece_at(rough, width, height, 0.45);
  // Shares are turned back into lengths before they are compared; otherwise joints would be wider
  // along the longer side of a stone.
  const double to_joint =
      std::min(std::min(stone.across, 1 - stone.across) * width, std::min(stone.down, 1 - stone.down) * height);
  const double tone = (stone.chance - 0.5) * 0.2 + 0.2 * smoothstep(1.6, 0.6, stone.down * height) - 0.07 * stone.down +
                      wobble(at.x / 22, at.y / 26) * 0.16;
  return mix(material.color.darker(0.4), toned(piece_color(material, stone), tone), smoothstep(0.1, 0.62, to_joint));
}

Color cobbles(const Material& material, Point at) {
  const Point cell = at / 7;
  double nearest = 9, second = 9;
  Piece stone{};
  for (int row = whole(cell.y) - 1; row <= whole(cell.y) + 1; ++row) {
    for (int column = whole(cell.x) - 1; column <= whole(cell.x) + 1; ++column) {
      const double chance = cell_chance(column, row), other = cell_chance(column, row, 1);
      const Point offset = cell - Point{column + 0.2 + 0.6 * chance, row + 0.2 + 0.6 * other};
      const double distance = offset.x * offset.x + offset.y * offset.y;
      // Must come before `nearest` changes: a closer centre pushes the old nearest into second
      // place. With 0.3 and 0.5 held, a distance of 0.1 gives second 0.3, then nearest 0.1. Where
      // the two are almost equal, the point lies between two stones and is drawn as a joint.
      second = std::min(second, std::max(nearest, distance));
      if (distance < nearest) {
        nearest = distance;
        // Here `across` and `down` are offsets from the stone's centre and can be negative, so the
        // tone below lightens the left and upper sides.
        stone = {offset.x, offset.y, chance, other};
      }
    }
  }
  const double tone = (stone.chance - 0.5) * 0.22 - stone.across * 0.26 - stone.down * 0.08;
  return mix(material.color.darker(0.34), toned(piece_color(material, stone), tone),
             smoothstep(0, 0.26, second - nearest));
}

Color tiles(const Material& material, Point at) {
  constexpr double width = 6, height = 5.6;
  Piece tile = piece_at(at, width, height, 0);
  // The tile's end is a curve: it reaches down to 1 in the middle but to 0.625 at the sides.
  const auto lower_edge = [](const Piece& one) { return 1 - 1.5 * (one.across - 0.5) * (one.across - 0.5); };
  if (tile.down > lower_edge(tile)) {
    // Between two rounded ends the next course shows, in their shade.
    tile = piece_at({at.x, at.y + height}, width, height, 0);
    tile.down = 0;
  }
  const double seam = smoothstep(0.38, 0.5, std::abs(tile.across - 0.5));
  const double tone = (tile.chance - 0.5) * 0.2 - 0.36 * smoothstep(0.34, 0, tile.down) + 0.13 * tile.down -
                      0.2 * seam + wobble(at.x / 20, at.y / 16) * 0.2;
  return toned(piece_color(material, tile), tone);
}

double thatch_tone(Point at) {
  const double straws = wobble(at.x * 1.1, at.y / 7);
  const double layer = at.y / 11 + straws * 0.4 + wobble(at.x / 9, at.y / 30) * 0.4;
  const double down = layer - whole(layer);
  return straws * 0.36 - 0.26 * smoothstep(0.4, 0, down) + 0.1 * down + wobble(at.x / 14, at.y / 14) * 0.16;
}

double plank_tone(Point at) {
  const int plank = whole(at.x / 4.6);
  const double gap = smoothstep(0.34, 0.48, std::abs(at.x / 4.6 - plank - 0.5));
  return (cell_chance(plank, 3) - 0.5) * 0.24 + wobble(at.x * 1.3, at.y / 9) * 0.16 - 0.42 * gap;
}

double rock_tone(Point at) {
  const double strata = wobble(at.x / 16, at.y / 6 + wobble(at.x / 9, at.y / 9));
  // Dark cracks follow the lines where the strata noise passes through zero.
  return strata * 0.22 + wobble(at.x / 2, at.y / 2) * 0.12 - 0.2 * smoothstep(0.035, 0, std::abs(strata));
}

}  // namespace

Color texture_at(const Material& material, Point at) {
  at = at / material.size;
  const Color color = material.color;
  switch (material.texture) {
    case Texture::mottled:
      return toned(color, wobble(at.x / 9, at.y / 9) * 0.14 + wobble(at.x / 1.7, at.y / 2.2) * 0.08);
    case Texture::masonry: return blocks(material, at, 10.5, 6);
    case Texture::flagstones: return blocks(material, at, 15, 12);
    case Texture::cobbles: return cobbles(material, at);
    case Texture::tiles: return tiles(material, at);
    case Texture::thatch: return toned(color, thatch_tone(at));
    case Texture::planks: return toned(color, plank_tone(at));
    // The remainder of a negative odd number is -1, not 1, so comparing with 0 keeps the stripes
    // alternating left of the origin.
    case Texture::stripes: return whole(at.x / 5.5) % 2 == 0 ? color : material.accent;
    case Texture::rock: return toned(color, rock_tone(at));
    case Texture::plain:
    case Texture::leaves: break;
  }
  return color;
}

}  // namespace brisolt::art::iso
