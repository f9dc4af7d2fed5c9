/*
 * Keeps a flag's five choices within their lists and its two colours apart. The index operator
 * maps a part to its field in the code, and both step and draw_at_random write through it.
 */
#include "alliance/rules/flag_choice.h"

namespace brisolt {

int option_count(FlagPart part) {
  switch (part) {
    case FlagPart::canvas: return static_cast<int>(flag_canvases.size());
    case FlagPart::emblem: return static_cast<int>(flag_emblems.size());
    case FlagPart::zoom: return static_cast<int>(flag_zooms.size());
    case FlagPart::canvas_color:
    case FlagPart::emblem_color: break;
  }
  // Both colours share one list, which is why they can meet.
  return static_cast<int>(flag_colors.size());
}

FlagChoice FlagChoice::from(std::string_view hex, const FlagCode& fallback) {
  return {parse_flag_code(hex).value_or(fallback)};
}

int& FlagChoice::operator[](FlagPart part) {
  switch (part) {
    case FlagPart::canvas: return code.canvas;
    case FlagPart::canvas_color: return code.canvas_color;
    case FlagPart::emblem: return code.emblem;
    case FlagPart::emblem_color: return code.emblem_color;
    case FlagPart::zoom: break;
  }
  return code.zoom;
}

void FlagChoice::step(FlagPart part, int direction) {
  const int count = option_count(part);
  // Adding the count keeps the remainder from going negative. With 5 options, 1 stepped back gives
  // (0 - 1 + 5) % 5 + 1 = 5, and 5 stepped on gives 1.
  const auto next = [&](int value) { return (value - 1 + direction + count) % count + 1; };
  int& value = (*this)[part];
  value = next(value);
  const bool is_color = part == FlagPart::canvas_color || part == FlagPart::emblem_color;
  const int other = (*this)[part == FlagPart::canvas_color ? FlagPart::emblem_color : FlagPart::canvas_color];
  // Skips the other part's colour in the same direction: with the emblem at 3, a canvas colour of
  // 2 steps on to 4.
  if (is_color && value == other) value = next(value);
}

void FlagChoice::draw_at_random(Random& random) {
  do {
    for (const FlagPart part :
         {FlagPart::canvas, FlagPart::canvas_color, FlagPart::emblem, FlagPart::emblem_color, FlagPart::zoom}) {
      (*this)[part] = random.between(1, option_count(part));
    }
  } while (code.canvas_color == code.emblem_color);
}

bool may_save_flag(const FlagCode& start, const FlagCode& chosen, Amount rubies) {
  return chosen != start && rubies >= flag_change_price;
}

}  // namespace brisolt
