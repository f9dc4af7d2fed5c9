#pragma once

#include "engine/base/color.h"

namespace brisolt {

/// A text that names no font is set in `font`.
inline constexpr auto font = "3976";
inline constexpr auto font_dig = "3976";
inline constexpr auto font_title = "buccaneer_cyr";
inline constexpr auto font_metro = "metro";
inline constexpr auto font_imapct = "impact";

/// The scale of map and panel art: the width of a map cell, 426, times 0.0021.
inline constexpr double size_gui_coef = 426 * 0.0021;

namespace colors {

/// Grey, then the five colours of a player's standing: white, green, blue, purple, orange.
inline constexpr Color level[] = {grey(0.5), rgb(0xE0FFFF), rgb(0x0EEF00), rgb(0x0560DD), rgb(0xA335EE), rgb(0xFF7115)};
inline constexpr Color yellow = rgb(0xFFD100);
inline constexpr Color bg = rgb(0x888F99);
inline constexpr Color bgl = rgb(0x354255);
inline constexpr Color bgw = rgb(0x495669);
inline constexpr Color gold = rgb(0xead292);

}  // namespace colors
}  // namespace brisolt
