/*
 * Checks and corrects the cell typed into the older go-to dialog. Text is filtered while it is
 * edited, turned into a number, and the resulting cell is then pulled away from the world's edges
 * by margins that grow with the screen.
 */
#include "world/rules/older_go_to.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "world/rules/area.h"
#include "world/rules/world_grid.h"

namespace brisolt {
namespace {

// The upper limit is tested first, so the result is defined even if the margins overlap, which
// std::clamp would not allow.
int keep_within(int value, int margin, int size) {
  if (value > size - margin) return size - margin;
  return std::max(value, margin);
}

}  // namespace

CellPos older_go_to_margins(Size screen) {
  const double across = std::floor(screen.width / AREA.width) + 1;
  // Rows lie half a tile apart, hence the halved height. 11 rows down give floor(5.5 + 3) = 8.
  const double down = std::floor(screen.height / (AREA.height / 2.0)) + 1;
  return {.x = static_cast<int>(std::floor(across * 0.5 + 2)), .y = static_cast<int>(std::floor(down * 0.5 + 3))};
}

CellPos older_go_to_cell(CellPos typed, Size screen) {
  const CellPos margins = older_go_to_margins(screen);
  return {.x = keep_within(typed.x, margins.x, WorldGrid::width),
          .y = keep_within(typed.y, margins.y, WorldGrid::height)};
}

bool older_go_to_accepts(std::string_view text, int bound) {
  if (text.empty()) return true;
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return false;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Too many digits for an int set the error, so they are refused too.
  return error == std::errc{} && number <= bound;
}

std::optional<int> older_go_to_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so `12a` is caught by the end check,
  // and `-5` by the sign.
  if (error != std::errc{} || end != text.data() + text.size() || number <= 0) return std::nullopt;
  return number;
}

}  // namespace brisolt
