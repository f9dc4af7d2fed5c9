#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace brisolt {

/// Exactly six hexadecimal digits.
std::optional<Color> hexToCmyk(std::string_view hex);
/// The first three pairs of letters or digits, wherever they stand: "#ead292" too.
std::optional<Color> color(std::string_view text);

/// A byte for each pair of hexadecimal digits, up to the first pair that is none.
std::vector<int> hexToTable(std::string_view hex);
std::string tableToHex(const std::vector<int>& bytes);

}  // namespace brisolt
