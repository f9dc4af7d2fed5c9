#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisolt {

/// The tutorial's progress: one decimal digit for each chapter, the first at position 1. A chapter's digit is the step
/// that it has reached, and 9 once it is done.
namespace progress {

inline constexpr std::size_t length = 70;
inline constexpr int done = 9;

/// A new account's: no chapter begun.
std::string new_player();
/// What the skip button leaves: the town's chapters done, the chest's and the map's still to come.
std::string skipped();

/// The digit at a position: nothing beyond the end or where the character is no digit.
std::optional<int> digit_at(std::string_view progress, int position);
/// The progress with one digit changed. A position beyond the end leaves it as it is.
std::string with_digit(std::string progress, int position, int digit);

/// What the server sent, as the client keeps it: only digits are taken, a short string is filled with zeros and a
/// long one cut. Anything else is nothing, and the string that the client holds stays.
std::optional<std::string> from_server(std::string_view hash);

}  // namespace progress
}  // namespace brisolt
