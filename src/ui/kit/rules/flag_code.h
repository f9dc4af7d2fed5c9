#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace brisolt {

/// What an alliance's flag is made of. Each field counts from 1 in its list below; the defaults are the default flag.
struct FlagCode {
  int canvas = 1;
  int canvas_color = 8;
  int emblem = 3;
  int emblem_color = 14;
  int zoom = 4;

  /// Ten upper-case hexadecimal digits, two a field, as the code is stored and sent.
  std::string hex() const;

  friend bool operator==(const FlagCode&, const FlagCode&) = default;
};

/// Reads digits of either case. Nothing for a code of another form, or with a field outside its list.
std::optional<FlagCode> parse_flag_code(std::string_view hex);

/// The numbers in the pictures' names.
inline constexpr std::array flag_canvases{1, 2};
inline constexpr std::array flag_emblems{1,  2,  7,  8,  10, 3,  4,  5,  6,  9,  11, 12, 13, 14, 15,
                                         16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

inline constexpr std::array flag_colors{rgb(0xFF0000), rgb(0xCC3200), rgb(0x660033), rgb(0xFF4A99), rgb(0x336600),
                                        rgb(0x66CC00), rgb(0x99FF99), rgb(0xE5FFCC), rgb(0xFFFF33), rgb(0x6600CC),
                                        rgb(0x3333FF), rgb(0x00CCCC), rgb(0x99CCFF), rgb(0x606060), rgb(0xFFFFFF)};

/// The emblem's scale, relative to the flag's.
inline constexpr std::array flag_zooms{0.32, 0.37, 0.42, 0.47};

}  // namespace brisolt
