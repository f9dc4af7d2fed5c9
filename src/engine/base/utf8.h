#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts counted in characters. An invalid byte counts as one character.
namespace brisolt::utf8 {

std::size_t length(std::string_view text);
/// `first` counts from 0.
std::string substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
std::string reverse(std::string_view text);
std::string upper(std::string_view text);
/// Whether two texts differ in nothing but the case of their letters, in every script that has case, and in how a
/// letter and its marks are written ("Straße" and "STRASSE", "Café" with its accent apart or not). An invalid byte
/// counts as the replacement mark.
bool folds_alike(std::string_view a, std::string_view b);
/// Whether the text holds a line break, a zero byte or another ASCII control character.
bool has_control(std::string_view text);

/// One of the digits 0 to 9, in which every figure is written, in every language.
constexpr bool is_digit(char32_t character) { return character >= U'0' && character <= U'9'; }

/// Invalid bytes become the replacement mark.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

}  // namespace brisolt::utf8
