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

/// A figure with its signs, in one form for every language: a sign, a percent or a times sign where it stands in
/// English, and a fraction part first. A right-to-left line shows a figure as it is written, so Persian reads "0/1",
/// "+5" and "5%" too.
/// "+5", "-5"
inline std::string signed_figure(std::string_view sign, std::string_view figure) {
  return std::string(sign).append(figure);
}
/// "5%"
inline std::string percent(std::string_view figure) { return std::string(figure).append("%"); }
/// "+5%", "-5%"
inline std::string signed_percent(std::string_view sign, std::string_view figure) {
  return signed_figure(sign, figure).append("%");
}
/// A count of things or a factor: "x5".
inline std::string times(std::string_view figure) { return std::string("x").append(figure); }
/// "3/4", or "3 / 4" with a `slash` of " / ".
inline std::string fraction(std::string_view part, std::string_view whole, std::string_view slash = "/") {
  return std::string(part).append(slash).append(whole);
}
/// A text followed at once by a figure and its unit, as a bonus is described: "Army attack +", 5 and "%" give "Army
/// attack +5%".
inline std::string text_and_figure(std::string_view text, std::string_view figure, std::string_view unit = "") {
  return std::string(text).append(figure).append(unit);
}
inline std::string text_and_percent(std::string_view text, std::string_view figure) {
  return text_and_figure(text, figure, "%");
}

/// The form that some screens give a figure in Persian, with its signs after the number: the pieces the other way
/// round, "+", "15", "%" as "%15+", "x", "5" as "5x", "/", "4" as "4/". Elsewhere, and in every other language, the
/// pieces as they are: "+15%". Only a screen whose Persian layout writes its figures so passes `persian`; every other
/// figure keeps the one form of the helpers above.
std::string persian_signs_after(std::initializer_list<std::string_view> pieces, bool persian);
/// The same for a text that ends with the figure's sign, as some bonus texts do: "Attack +" and 5 give "Attack +5",
/// and in Persian "Attack 5+", the sign moved after the number.
std::string text_and_figure_persian_signs_after(std::string_view text, std::string_view figure, bool persian);

/// Half up.
double math_round(double value, int decimals);
/// Down to six decimals.
double truncSix(double value);

}  // namespace brisolt
