#pragma once

#include <initializer_list>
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

/// A figure with its signs in the reading order of the language. A language read from the right writes them
/// mirrored, piece by piece, and each is shown as it is written: "+5" as "5+", "5%" as "%5", "+5%" as "%5+", "x5" as
/// "5x", "/5" as "5/" and "3/4" as "4/3", so that a reader from the right meets the pieces in the same order.
std::string reading_order(std::initializer_list<std::string_view> pieces, bool right_to_left);
/// "+5", "-5"
inline std::string signed_figure(std::string_view sign, std::string_view figure, bool right_to_left) {
  return reading_order({sign, figure}, right_to_left);
}
/// "5%"
inline std::string percent(std::string_view figure, bool right_to_left) {
  return reading_order({figure, "%"}, right_to_left);
}
/// "+5%", "-5%"
inline std::string signed_percent(std::string_view sign, std::string_view figure, bool right_to_left) {
  return reading_order({sign, figure, "%"}, right_to_left);
}
/// A count of things or a factor: "x5".
inline std::string times(std::string_view figure, bool right_to_left) {
  return reading_order({"x", figure}, right_to_left);
}
/// "3/4", or "3 / 4" with a `slash` of " / ".
inline std::string fraction(std::string_view part, std::string_view whole, bool right_to_left,
                            std::string_view slash = "/") {
  return reading_order({part, slash, whole}, right_to_left);
}

/// A text followed at once by a figure and its unit, as a bonus is described: "Army attack +", 5 and "%" give "Army
/// attack +5%". Read from the right, a sign that ends the text is the figure's, and follows it: "... %5+".
std::string text_and_figure(std::string_view text, std::string_view figure, bool right_to_left,
                            std::string_view unit = "");
inline std::string text_and_percent(std::string_view text, std::string_view figure, bool right_to_left) {
  return text_and_figure(text, figure, right_to_left, "%");
}

/// Half up.
double math_round(double value, int decimals);
/// Down to six decimals.
double truncSix(double value);

}  // namespace brisolt
