#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brisolt::bench {

/// Named figures, in the order in which they are printed.
using Report = std::vector<std::pair<std::string, double>>;

}  // namespace brisolt::bench
