#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisolt::drive {

bool is_template(std::string_view name);

/// The names of the templates that a request can have come from. A few share one path.
std::vector<std::string> templates_for(std::string_view method, std::string_view path);

}  // namespace brisolt::drive
