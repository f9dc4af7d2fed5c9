/*
 * Turns hexadecimal text into colours or byte lists and back. `color` only gathers digits and
 * leaves the verdict to `hexToCmyk`.
 */
#include "core/helpers/color_codes.h"

#include <fmt/format.h>
#include <cctype>
#include <charconv>

namespace brisolt {
namespace {

constexpr std::size_t color_digits = 6;

bool is_alphanumeric(unsigned char c) { return std::isalnum(c) != 0; }

}  // namespace

std::optional<Color> hexToCmyk(std::string_view hex) {
  return hex.size() == color_digits ? parse_color(hex) : std::nullopt;
}

std::optional<Color> color(std::string_view text) {
  std::string digits;
  while (text.size() >= 2 && digits.size() < color_digits) {
    const bool is_pair = is_alphanumeric(text[0]) && is_alphanumeric(text[1]);
    if (is_pair) digits += text.substr(0, 2);
    // After a failed pair only one character goes, so "#ead292" loses its "#" and then yields
    // "ea", "d2", "92".
    text.remove_prefix(is_pair ? 2 : 1);
  }
  return hexToCmyk(digits);
}

std::vector<int> hexToTable(std::string_view hex) {
  std::vector<int> bytes;
  for (; hex.size() >= 2; hex.remove_prefix(2)) {
    std::uint8_t byte = 0;
    const char* const end = hex.data() + 2;
    // `from_chars` may stop after one digit, so "FF0G" gives 255 alone. An odd last digit is
    // ignored.
    if (std::from_chars(hex.data(), end, byte, 16).ptr != end) break;
    bytes.push_back(byte);
  }
  return bytes;
}

std::string tableToHex(const std::vector<int>& bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

}  // namespace brisolt
