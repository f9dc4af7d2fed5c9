/*
 * Checks the form for a new alliance and picks the text key for a refusal. may_type_tag judges a
 * tag still being typed, so a short or empty one passes; founding_fault judges the finished form
 * and returns the first fault found.
 */
#include "alliance/rules/founding.h"

#include <algorithm>

#include "core/helpers/plain_texts.h"

namespace brisolt {
namespace {

bool is_latin_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool all_latin_or_digits(std::string_view text) { return std::ranges::all_of(text, is_latin_or_digit); }

}  // namespace

bool may_type_tag(std::string_view tag) { return tag.size() <= tag_length && all_latin_or_digits(tag); }

std::optional<std::string_view> founding_fault(std::string_view flag, std::string_view name, std::string_view tag,
                                               Amount gold) {
  constexpr std::size_t flag_length = 10;
  if (flag.size() != flag_length) return "err8";
  if (ulen(name) > name_longest) return "err2";
  if (ulen(name) < name_shortest) return "err3";
  // Counts bytes, unlike the name: "é" takes two in UTF-8, so "éa" passes here and fails the next
  // test.
  if (tag.size() != tag_length) return "err4";
  if (!all_latin_or_digits(tag)) return "err5";
  if (gold < founding_gold) return "err10";
  return {};
}

std::string_view founding_refusal(std::optional<int> error) {
  // A refusal without a code becomes 0 and gets the general text.
  switch (error.value_or(0)) {
    case 22: return "create_alliance1";
    case 21: return "create_alliance2";
    case 19: return "create_alliance3";
    case 41: return "wrong_name";
    default: return "create_alliance4";
  }
}

}  // namespace brisolt
