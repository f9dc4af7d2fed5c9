/*
 * Reads and changes tutorial progress held as a digit string, turning 1-based positions into
 * indices and answering bad input with nothing or the unchanged string.
 */
#include "tutorial/rules/progress.h"

#include <algorithm>

namespace brisolt::progress {

std::string new_player() { return std::string(length, '0'); }

std::string skipped() {
  std::string progress = new_player();
  // Indices 10 to 19 are positions 11 to 20.
  std::fill(progress.begin() + 10, progress.begin() + 20, '9');
  return progress;
}

std::optional<int> digit_at(std::string_view progress, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > progress.size()) return std::nullopt;
  const char character = progress[static_cast<std::size_t>(position) - 1];
  if (character < '0' || character > '9') return std::nullopt;
  return character - '0';
}

std::string with_digit(std::string progress, int position, int digit) {
  if (position < 1 || static_cast<std::size_t>(position) > progress.size() || digit < 0 || digit > 9) return progress;
  progress[static_cast<std::size_t>(position) - 1] = static_cast<char>('0' + digit);
  return progress;
}

std::optional<std::string> from_server(std::string_view hash) {
  // all_of holds for an empty string, so emptiness is tested apart.
  if (hash.empty() || !std::ranges::all_of(hash, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::string progress = new_player();
  // Cutting first keeps the copy inside the 70 characters: "95" gives 9, 5 and 68 zeros.
  std::ranges::copy(hash.substr(0, length), progress.begin());
  return progress;
}

}  // namespace brisolt::progress
