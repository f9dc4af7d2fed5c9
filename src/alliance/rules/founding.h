#pragma once

#include <optional>
#include <string_view>

#include "core/state/table.h"

namespace brisolt {

inline constexpr std::size_t name_shortest = 3;  ///< In characters.
inline constexpr std::size_t name_longest = 30;
inline constexpr std::size_t tag_length = 3;  ///< In bytes, each a Latin letter or a digit.
inline constexpr Amount founding_gold = 50000;

/// Whether a tag may be typed as far as this; an edit that breaks it is undone. The name's field holds `name_longest`.
bool may_type_tag(std::string_view tag);

/// The key of the creation text that refuses the form, or nothing when it may be sent.
std::optional<std::string_view> founding_fault(std::string_view flag, std::string_view name, std::string_view tag,
                                               Amount gold);

/// The `error_server` text for a refusal of `create`.
std::string_view founding_refusal(std::optional<int> error);

}  // namespace brisolt
