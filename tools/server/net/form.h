#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brisolt::server {

using Form = std::map<std::string, std::string, std::less<>>;

/// A "%" without two hexadecimal digits after it stays as it is.
std::string percent_decoded(std::string_view text);

Form parse_form(std::string_view body);

/// Whole numbers joined by commas. Empty if the text holds anything else.
std::vector<std::int64_t> parse_number_list(std::string_view text);

}  // namespace brisolt::server
