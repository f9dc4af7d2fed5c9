#pragma once

#include "art/kit/canvas.h"

namespace brisolt::art {

/// What a thing is made of: its three tones and how much it shines.
struct Material {
  Color light, base, dark;
  double gloss = 0;  ///< From 0 for cloth to 1 for polished metal.
};

/// Painted wood, cloth or leather of any colour.
constexpr Material matte(Color color) { return {color.lighter(0.3), color, color.darker(0.35)}; }
/// Enamel, glass or a gem of any colour.
constexpr Material glossy(Color color) { return {color.lighter(0.55), color, color.darker(0.5), 0.7}; }

namespace material {
inline constexpr Material gold{0xfff3b0, 0xf0b838, 0x9c5a14, 1};
inline constexpr Material trim{0xfff4cc, 0xe0be72, 0x8c6428, 1};  ///< The pale gold of frames and rims.
inline constexpr Material silver{0xffffff, 0xc6d0dc, 0x69768c, 1};
inline constexpr Material iron{0xb4bdc8, 0x717b8a, 0x383e4c, 0.7};
inline constexpr Material bronze{0xf6c890, 0xbf7a3a, 0x66361a, 0.9};
inline constexpr Material ivory{0xfffdf2, 0xf2e4c0, 0xb89c6c, 0.2};
inline constexpr Material wood = matte(palette::wood);
inline constexpr Material stone = matte(palette::stone);
inline constexpr Material ruby = glossy(0xdc2840);
inline constexpr Material emerald = glossy(0x3cb848);
inline constexpr Material sapphire = glossy(0x2f84e8);
inline constexpr Material amethyst = glossy(0xa04ce0);
inline constexpr Material flame{0xfff090, 0xff9a24, 0xd02c14, 0.2};
}  // namespace material

/// The material's tones across the box, lit from the top left.
Paint sheen(Box box, const Material& material);

/// Lengths that are left negative follow from the size of the shape.
struct Relief {
  double depth = -1;
  double outline = -1;
  double shadow = 0;  ///< How far it falls.
};

/// Raises the shape out of the picture: material, bevel, outline and shadow.
void emboss(Canvas& canvas, const Path& path, const Material& material, Relief relief = {});

/// A raised wire or rod that follows the path.
void wire(Canvas& canvas, const Path& path, const Material& material, double width);

/// A round nail head or cabochon.
void stud(Canvas& canvas, Point center, double radius, const Material& material = material::trim);

/// Raised, outlined letters or digits, as large as fit in the box with their outline.
void emboss_text(Canvas& canvas, std::string_view text, Box box, const Material& material = material::gold);

}  // namespace brisolt::art
