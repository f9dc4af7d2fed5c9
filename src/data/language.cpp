/*
 * Picks a language by looking for marks anywhere in the upper-cased locale.
 */
#include "data/language.h"

#include <algorithm>
#include <initializer_list>

#include "engine/base/utf8.h"

namespace brisolt {

Language language_of_locale(std::string_view locale) {
  const std::string identifier = utf8::upper(locale);
  const auto holds = [&](std::initializer_list<std::string_view> marks) {
    return std::ranges::any_of(marks, [&](auto mark) { return identifier.find(mark) != std::string::npos; });
  };
  // The first group that matches wins, so "uk_RU" gives ru although it also holds "UK". "en_US"
  // matches none and ends as international.
  if (holds({"RU", "BG", "BE", "1049", "1058", "1059"})) return Language::ru;
  if (holds({"UK"})) return Language::ua;
  if (holds({"AA", "AE", "BH", "EG", "JO", "KW", "LB", "OM", "QA", "SA", "SY", "TN", "FA"})) return Language::far;
  return Language::international;
}

}  // namespace brisolt
