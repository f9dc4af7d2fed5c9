#pragma once

#include <string>
#include <string_view>

#include "core/state/record.h"

namespace brisolt {

/// Whole below 10000, then three digits and a unit: "9999", "12.3k", "1.00M", "100G+".
std::string ci_norm(Amount amount);
/// The same with one more digit: "12.34k".
std::string ci_norm_power(Amount amount);
/// "1.234.567"
std::string ci_norm_dots(Amount amount);
/// "1 234 567"
std::string separation(Amount amount);
/// The amount that a short form stands for; 0 for any other text.
Amount ci_detransform(std::string_view text);

/// Half up.
double math_round(double value, int decimals);
/// Down to six decimals.
double truncSix(double value);

}  // namespace brisolt
