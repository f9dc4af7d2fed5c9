/*
 * Describes surfaces as plain constant values: a base colour, a pattern with its scale and second
 * colour, and two lighting traits. The small builder functions fill in the fields that their
 * pattern reads, and the constants in `stuff` are made from them or written out directly.
 * `texture_at` is the one step that turns such a value and a surface point into a colour.
 */
#pragma once

#include "art/kit/color.h"
#include "art/kit/geometry.h"

namespace brisolt::art::iso {

// A new value also needs a case in `texture_at`; without one it falls out of the switch and shows
// the flat colour.
enum class Texture { plain, mottled, masonry, cobbles, flagstones, tiles, thatch, planks, stripes, rock, leaves };

// Constants below fill these fields by position, so reordering them would change or break those
// materials.
struct Material {
  Color color;
  Texture texture = Texture::plain;
  // Points are divided by this, so 2 doubles the pattern and 0 is not allowed.
  double size = 1;  ///< Of the texture's stones, tiles or stripes, as a factor.
  // Also the covering colour where a vertex's overlay is above zero, as with snow on a mountain.
  Color accent;     ///< Every second stripe; the odd stone or tile.
  double gloss = 0;
  bool glows = false;
};

/// The material's colour at a point of a surface, with y running downhill.
Color texture_at(const Material& material, Point at);

constexpr Material masonry(Color color, double size = 1) {
  // The odd stone is the wall's own colour mixed half and half with a grey-brown, so it stays
  // related to whatever colour is passed.
  return {color, Texture::masonry, size, mix(color, 0xa89c84, 0.5)};
}
constexpr Material tiles(Color color, double size = 1) { return {color, Texture::tiles, size, color.lighter(0.22)}; }
// No accent is set, as the plank pattern shades the base colour alone.
constexpr Material planks(Color color, double size = 1) { return {color, Texture::planks, size}; }
constexpr Material mottled(Color color) { return {color, Texture::mottled}; }
constexpr Material striped(Color color, Color other, double size = 1) { return {color, Texture::stripes, size, other}; }
constexpr Material metal(Color color) { return {.color = color, .gloss = 0.8}; }
constexpr Material glowing(Color color) { return {.color = color, .glows = true}; }

namespace stuff {
inline constexpr Material stone = masonry(0xc4b9a4);
inline constexpr Material pale_stone = masonry(0xe4d9c0);
inline constexpr Material dark_stone = masonry(0x8d8a8c);
inline constexpr Material brick = masonry(0xb8684a, 0.7);
inline constexpr Material dressed = mottled(0xe6dcc4);  ///< Smooth stone, for sills, cornices and statues.
inline constexpr Material plaster = mottled(0xf4e6c4);
inline constexpr Material timber = mottled(0x68422a);
inline constexpr Material wood = mottled(0xa9743e);
inline constexpr Material boards = planks(0xa9743e);
inline constexpr Material dark_boards = planks(0x744a2b);
inline constexpr Material red_tiles = tiles(0xc85234);
inline constexpr Material blue_tiles = tiles(0x3f74bd);
inline constexpr Material green_tiles = tiles(0x3f9478);
inline constexpr Material slates = tiles(0x66708a);
inline constexpr Material shingles = tiles(0x9c6a3c);
inline constexpr Material thatch{0xdcb256, Texture::thatch};
inline constexpr Material rock{0xa39c94, Texture::rock};
inline constexpr Material cobbles{0xc9bba0, Texture::cobbles, 1, 0xa9a5a0};
inline constexpr Material paving{0xe8d9b2, Texture::flagstones, 1, 0xdcc69a};
inline constexpr Material earth = mottled(0xcca86c);
inline constexpr Material lawn = mottled(0x7db044);
inline constexpr Material linen = mottled(0xf6efdc);
inline constexpr Material iron = metal(0x565c68);
inline constexpr Material steel = metal(0xc2ccd8);
inline constexpr Material gold = metal(0xf4bc38);
// The empty accent just holds its place so that gloss can be given by position.
inline constexpr Material water{0x58b8dc, Texture::mottled, 1, {}, 0.4};
inline constexpr Material darkness = glowing(0x271c20);
inline constexpr Material lamplight = glowing(0xffd470);
inline constexpr Material embers = glowing(0xff8a28);
}  // namespace stuff

}  // namespace brisolt::art::iso
