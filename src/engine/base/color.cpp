/*
 * Turns hexadecimal digits into a color, widening the three-digit form first, so "f80" is read as
 * "ff8800".
 */
#include "engine/base/color.h"

#include <charconv>
#include <string>

namespace brisolt {

std::optional<Color> parse_color(std::string_view digits) {
  if (digits.size() == 3) {
    return parse_color(std::string{digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]});
  }
  std::uint32_t code = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is no hexadecimal digit, so it must have reached the
  // end.
  if (digits.size() != 6 || std::from_chars(digits.data(), end, code, 16).ptr != end) return std::nullopt;
  return rgb(code);
}

}  // namespace brisolt
