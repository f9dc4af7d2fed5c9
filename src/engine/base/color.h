/*
 * Holds a color as four fractions, with constexpr helpers that build one from a packed code or a
 * grey level.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brisolt {

/// Fractions from 0 to 1; alpha is not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }

  // Compares all four fractions exactly, so `transparent` differs from a white with alpha 0.
  friend bool operator==(const Color&, const Color&) = default;
};

/// `rgb(0xead292)`
constexpr Color rgb(std::uint32_t code, double alpha = 1) {
  // Bits above the lowest 24 are ignored; 0xead292 gives a red of 0xea / 255, about 0.918.
  return {(code >> 16 & 0xff) / 255.0, (code >> 8 & 0xff) / 255.0, (code & 0xff) / 255.0, alpha};
}

constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }

inline constexpr Color white = grey(1);
inline constexpr Color black = grey(0);
inline constexpr Color transparent = grey(0, 0);

/// Reads three or six hexadecimal digits.
std::optional<Color> parse_color(std::string_view digits);

}  // namespace brisolt
