#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brisolt {

/// A field of a task event or of a task definition: absent, a number or a text. Two absent fields are equal, and a
/// number never equals a text, even one of its digits.
class TaskValue {
 public:
  /// In a definition, this text fits any value of the event, absent included, where the rule allows it.
  static constexpr std::string_view any = "all";

  TaskValue() = default;
  TaskValue(std::string text) : value_(std::move(text)) {}
  TaskValue(const char* text) : value_(std::string(text)) {}
  TaskValue(std::string_view text) : value_(std::string(text)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) TaskValue(T number)
      : value_(static_cast<std::int64_t>(number)) {}
  template <std::integral T>
  TaskValue(std::optional<T> number) {
    if (number) value_ = static_cast<std::int64_t>(*number);
  }

  bool absent() const { return std::holds_alternative<std::monostate>(value_); }
  bool is_any() const { return text() == any; }
  std::optional<std::int64_t> number() const;
  std::optional<std::string_view> text() const;
  /// A number, or a text made of digits (with a sign), as a number.
  std::optional<std::int64_t> as_number() const;

  friend bool operator==(const TaskValue&, const TaskValue&) = default;

 private:
  std::variant<std::monostate, std::int64_t, std::string> value_;
};

inline std::optional<std::int64_t> TaskValue::number() const {
  if (const auto* number = std::get_if<std::int64_t>(&value_)) return *number;
  return std::nullopt;
}

inline std::optional<std::string_view> TaskValue::text() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return std::string_view(*text);
  return std::nullopt;
}

}  // namespace brisolt
