/*
 * Writes amounts as short or grouped texts, reads short ones back, and rounds fractions. The short
 * forms share one routine and differ only in how many characters they keep; the grouped forms
 * share another and differ in the separator. Reading back uses the same unit table as writing, so
 * a new unit letter reaches both.
 */
#include "core/helpers/number_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brisolt {
namespace {

struct ShortUnit {
  char letter;
  Amount size;
};

// Largest first: `short_form` takes the first unit that fits, so another order would write
// millions in thousands.
constexpr std::array<ShortUnit, 3> short_units{{{'G', 1'000'000'000}, {'M', 1'000'000}, {'k', 1'000}}};
constexpr Amount shortened_from = 10'000;
constexpr Amount capped_from = 100'000'000'000;
constexpr std::size_t significant_digits = 4;

std::string short_form(Amount amount, std::size_t most_characters) {
  // Negative amounts leave here too, written out whole.
  if (amount < shortened_from) return std::to_string(amount);
  if (amount >= capped_from) return "100G+";

  // The amount is at least 10000 here, so "k" fits at the latest and the search always finds a
  // unit.
  const ShortUnit unit = *std::ranges::find_if(short_units, [&](ShortUnit each) { return amount >= each.size; });
  // Digits are cut, not rounded: 12999 becomes "1299", then "12.99", and with four characters
  // "12.9k".
  std::string text = std::to_string(amount).substr(0, significant_digits);
  text.insert(std::to_string(amount / unit.size).size(), 1, '.');
  // The point is already in place and stops the erasing before the whole digits: 100000 goes from
  // "100.0" to "100.", not to "1".
  text.erase(text.find_last_not_of('0') + 1);
  text = text.substr(0, most_characters);

  // Three whole digits go without a fraction.
  const std::size_t point = text.find('.');
  if (point == 3 || point + 1 == text.size()) text.erase(point);
  return text + unit.letter;
}

std::string grouped(Amount amount, char separator) {
  std::string text = std::to_string(amount);
  const std::size_t sign = amount < 0 ? 1 : 0;
  // Works from the right, so an insertion leaves the positions still to come unchanged. The sign
  // is not counted as a digit; otherwise -123 would become "-.123".
  for (std::size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, 1, separator);
  return text;
}

}  // namespace

std::string persian_signs_after(std::initializer_list<std::string_view> pieces, bool persian) {
  std::string text;
  const auto add = [&](std::string_view piece) { text += piece; };
  if (persian) {
    std::for_each(std::rbegin(pieces), std::rend(pieces), add);
  } else {
    std::ranges::for_each(pieces, add);
  }
  return text;
}

std::string text_and_figure_persian_signs_after(std::string_view text, std::string_view figure, bool persian) {
  const bool signed_text = !text.empty() && (text.back() == '+' || text.back() == '-');
  if (!persian || !signed_text) return text_and_figure(text, figure);
  return std::string(text.substr(0, text.size() - 1)).append(figure).append(text.substr(text.size() - 1));
}

std::string ci_norm(Amount amount) { return short_form(amount, significant_digits); }
std::string ci_norm_power(Amount amount) { return short_form(amount, significant_digits + 1); }
std::string ci_norm_dots(Amount amount) { return grouped(amount, '.'); }

std::string separation(Amount amount) {
  if (amount < 1'000) return std::to_string(amount);
  return amount < 10'000'000'000 ? grouped(amount, ' ') : "CHITACK";
}

Amount ci_detransform(std::string_view text) {
  // Only what stands before the letter is read, so "12.3k" gives 12300 and the "+" of "100G+" is
  // ignored.
  for (const ShortUnit unit : short_units) {
    const std::size_t letter = text.find(unit.letter);
    if (letter == std::string_view::npos) continue;
    // Rounded, because a double holds 8.2 as a little less, and 8.2M would come back one short.
    const double amount = parse_number(text.substr(0, letter)).value_or(0) * static_cast<double>(unit.size);
    // The clamp comes before the rounding, since llround has no defined result for a value beyond
    // its range.
    return std::llround(std::clamp<double>(amount, -capped_from, capped_from));
  }
  return static_cast<Amount>(std::floor(parse_number(text).value_or(0)));
}

double math_round(double value, int decimals) {
  const double factor = std::pow(10, decimals);
  // Halves go up for negative values too: -2.5 without decimals gives -2, where std::round would
  // give -3.
  return std::floor(value * factor + 0.5) / factor;
}

// Down means towards minus infinity, so -0.0000015 becomes -0.000002.
double truncSix(double value) { return std::floor(value * 1e6) / 1e6; }

}  // namespace brisolt
