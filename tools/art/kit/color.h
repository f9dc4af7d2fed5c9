/*
 * Holds colours as four plain numbers and derives tints, shades and blends from them, all usable
 * at compile time. Each operation returns a new colour and clamps nothing, so values outside 0 to
 * 1 pass through until a colour is turned into pixels. The palette at the end is built from the
 * same type.
 */
#pragma once

#include <cstdint>

namespace brisolt::art {

/// Channels run from 0 to 1 and are not premultiplied. Written as `0xead292` or `Color{0xead292, 0.5}`.
struct Color {
  // A default colour is clear, unlike `Color{0x000000}`, which is opaque black.
  double r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  // Implicit, so a bare number can stand for a colour. Bits above the lowest 24 are ignored:
  // opacity comes only from the second argument.
  constexpr Color(std::uint32_t rgb, double opacity = 1)
      : r((rgb >> 16 & 0xff) / 255.0), g((rgb >> 8 & 0xff) / 255.0), b((rgb & 0xff) / 255.0), a(opacity) {}
  constexpr Color(double red, double green, double blue, double opacity) : r(red), g(green), b(blue), a(opacity) {}

  /// Towards warm sunlight, by 0 to 1.
  constexpr Color lighter(double by) const { return {r + (1 - r) * by, g + (0.98 - g) * by, b + (0.88 - b) * by, a}; }
  /// Towards a cool, deep shade, by 0 to 1.
  constexpr Color darker(double by) const { return {r * (1 - 0.9 * by), g * (1 - by), b * (1 - 0.84 * by), a}; }
  /// With its opacity multiplied.
  constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
  // The weights add up to 1, so white gives 1. Being a plain sum, it also works on premultiplied
  // channels.
  constexpr double luminance() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

// Blends the channels without weighing them by opacity, so a mix with a clear default colour also
// darkens. To fade a colour out, mix with its own `alpha(0)`. A share outside 0 to 1 overshoots.
constexpr Color mix(Color from, Color to, double share) {
  const auto between = [share](double a, double b) { return a + (b - a) * share; };
  return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

/// The colours that the whole game shares.
namespace palette {
inline constexpr Color ink = 0x2e1c12;  ///< The outline.
inline constexpr Color shade{0x140c18, 0.45};
inline constexpr Color white = 0xffffff;
inline constexpr Color black = 0x000000;
inline constexpr Color slate = 0x354255;
inline constexpr Color slate_light = 0x495669;
inline constexpr Color trim = 0xead292;
inline constexpr Color gold = 0xf2b632;
inline constexpr Color bronze = 0xb9773a;
inline constexpr Color steel = 0xaab6c4;
inline constexpr Color iron = 0x6b7482;
inline constexpr Color parchment = 0xeedcb0;
inline constexpr Color wood = 0x96602f;
inline constexpr Color dark_wood = 0x5c3a20;
inline constexpr Color stone = 0xb3aa9a;
inline constexpr Color plaster = 0xf0e2c2;
inline constexpr Color thatch = 0xd8ac52;
inline constexpr Color roof = 0xb9492f;
inline constexpr Color grass = 0x7fa843;
inline constexpr Color foliage = 0x477d35;
inline constexpr Color soil = 0x9c7547;
inline constexpr Color sand = 0xe0c686;
inline constexpr Color water = 0x3f8fb8;
inline constexpr Color sky = 0x8ec5e8;
inline constexpr Color snow = 0xeef5fb;
inline constexpr Color skin = 0xeeb98e;
inline constexpr Color red = 0xc2362e;
inline constexpr Color orange = 0xe6822a;
inline constexpr Color green = 0x559e35;
inline constexpr Color blue = 0x3377c2;
inline constexpr Color purple = 0x8548b5;
}  // namespace palette

}  // namespace brisolt::art
