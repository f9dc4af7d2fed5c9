/*
 * Reads a line by shrinking one view of it: taking a word also drops the blanks after it, so an
 * empty `rest_` means that nothing is left. Numbers, points and times all go through `word`. The
 * view does not own its characters, so the line must outlive the object.
 */
#include "drive/arguments.h"

#include "core/state/json.h"
#include "drive/failure.h"

namespace brisolt::drive {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double furthest = 100'000;
constexpr double longest_time = 365 * 24 * 3'600'000.0;

std::string_view without_leading_blanks(std::string_view text) {
  // A search that finds nothing gives `npos`, and `substr` throws for a start past the end, hence
  // the cap at the size.
  return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
}

}  // namespace

// On a blank line `npos + 1` wraps to 0, which leaves nothing to read.
Arguments::Arguments(std::string_view line)
    : rest_(without_leading_blanks(line.substr(0, line.find_last_not_of(blanks) + 1))) {}

std::string Arguments::word() {
  if (empty()) throw Failure("an argument is missing");
  const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
  rest_ = without_leading_blanks(rest_.substr(first.size()));
  return std::string(first);
}

std::string Arguments::text() {
  if (empty()) throw Failure("an argument is missing");
  return std::string(std::exchange(rest_, {}));
}

double Arguments::number(double lowest, double highest) {
  const std::string digits = word();
  const auto value = parse_number(digits);
  if (!value || *value < lowest || *value > highest) {
    throw Failure("\"{}\" is not a number from {} to {}", digits, lowest, highest);
  }
  return *value;
}

// Braces evaluate from left to right, so x is read before y.
Point Arguments::point() { return {number(-furthest, furthest), number(-furthest, furthest)}; }

Millis Arguments::time() { return static_cast<Millis>(number(0, longest_time)); }

void Arguments::expect_end() const {
  if (!empty()) throw Failure("\"{}\" is one argument too many", rest_);
}

}  // namespace brisolt::drive
