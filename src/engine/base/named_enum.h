#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brisolt {

/// An enum whose values have words, given by a function beside it:
///
///     constexpr auto enum_names(Side) { return words<Side>({{Side::left, "left"}, {Side::right, "right"}}); }
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
  enum_names(T{});
};

template <typename T, std::size_t count>
constexpr auto words(const std::pair<T, std::string_view> (&names)[count]) {
  return std::to_array(names);
}

template <NamedEnum T>
constexpr std::string_view word_of(T value) {
  for (const auto& [each, word] : enum_names(T{})) {
    if (each == value) return word;
  }
  return {};
}

template <NamedEnum T>
constexpr std::optional<T> from_word(std::string_view word) {
  for (const auto& [value, each] : enum_names(T{})) {
    if (each == word) return value;
  }
  return {};
}

}  // namespace brisolt
