/*
 * Reads a field as a whole number, whether it holds a number or a text of digits.
 */
#include "data/task_value.h"

#include <charconv>

namespace brisolt {

std::optional<std::int64_t> TaskValue::as_number() const {
  if (const auto number = this->number()) return number;
  const auto text = this->text();
  if (!text || text->empty()) return std::nullopt;
  std::string_view digits = *text;
  // `from_chars` takes a minus sign but no plus, so "+5" is read as "5".
  if (digits.front() == '+') digits.remove_prefix(1);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace brisolt
