#pragma once

#include <string_view>

#include "engine/base/named_enum.h"

namespace brisolt {

enum class Language { ru, ua, far, international };

constexpr auto enum_names(Language) {
  using enum Language;
  return words<Language>({{ru, "ru"}, {ua, "ua"}, {far, "far"}, {international, "int"}});
}

/// The language of a first launch. The whole identifier is searched, language and region alike.
Language language_of_locale(std::string_view locale);

}  // namespace brisolt
