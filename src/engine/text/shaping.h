#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/font_library.h"

namespace brisolt {

struct Glyph {
  const Font* font = nullptr;
  std::uint32_t index = 0;
  Point position;  ///< Of the pen, on the baseline.
};

/// The stretch of its line that a character takes up. Those of a ligature share it evenly.
struct CharacterCell {
  double left = 0;
  double width = 0;
  bool right_to_left = false;

  double leading_edge() const { return right_to_left ? left + width : left; }
  double trailing_edge() const { return right_to_left ? left : left + width; }
};

/// One line of text, in ems from the left end of its baseline.
struct ShapedLine {
  std::vector<Glyph> glyphs;
  std::vector<CharacterCell> cells;  ///< One for each character, in the order of the text.
  double width = 0;
};

/// A paragraph reads from the right under an interface that does, when it holds a letter written that way. One in
/// left-to-right letters alone, such as a player's message or name, or of figures and signs alone, such as "1000-" or
/// "%15+", keeps the order in which it is written, with its stops at its end.
bool runs_from_the_right(std::u32string_view paragraph, bool right_to_left_interface);

/// Chooses fonts, joins letters and orders runs of either direction. Without fonts the characters still take up room.
ShapedLine shape_line(std::u32string_view characters, FontChain fonts, bool right_to_left);

}  // namespace brisolt
