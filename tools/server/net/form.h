#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brisolt::server {

using Form = std::map<std::string, std::string, std::less<>>;

/// A "%" without two hexadecimal digits after it stays as it is.
std::string percent_decoded(std::string_view text);

Form parse_form(std::string_view body);

}  // namespace brisolt::server
