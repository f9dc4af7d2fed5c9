#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/utf8.h"

namespace brisolt {

inline std::size_t ulen(std::string_view text) { return utf8::length(text); }

/// Whether something shaped like "a@bc.de" stands anywhere in the text.
bool check_email(std::string_view text);

/// Filler text of that many characters; without a length, one paragraph.
std::string lorem_ipsum(std::optional<std::size_t> length = {});

}  // namespace brisolt
