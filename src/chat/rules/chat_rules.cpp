/*
 * Holds the chat's decisions that need no screen: reading a server record into a ChatLine, telling
 * new lines from held ones and placing them, finding links in typed text, and working out how
 * names, ages and times are shown. The functions keep no state between calls; each works from its
 * arguments alone. A list of held lines must come sorted by date, since is_new_line and
 * place_of_line walk it from the newest end and stop early. Map links run from find_map_link
 * through first_of_form to digits_at.
 */
#include "chat/rules/chat_rules.h"

#include <algorithm>
#include <array>

#include "core/state/json.h"
#include "core/state/record.h"
#include "engine/base/utf8.h"

namespace brisolt {
namespace {

constexpr std::int64_t longest_number = 1'000'000'000'000'000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// The digits from `at`, and where they end. None when there are none, or too many to be a number here.
std::optional<std::int64_t> digits_at(std::string_view text, std::size_t& at) {
  const std::size_t first = at;
  std::int64_t value = 0;
  bool overflow = false;
  while (at < text.size() && is_digit(text[at])) {
    // The test comes before the multiplication: a value up to 10^15, times ten plus a digit, still
    // fits 64 bits. On overflow the loop runs on, so `at` ends past the whole run.
    if (value > longest_number) overflow = true;
    if (!overflow) value = value * 10 + (text[at] - '0');
    ++at;
  }
  if (at == first || overflow) return {};
  return value;
}

/// One form of a map link: a pattern in which '#' is a run of digits.
std::optional<MapLink> first_of_form(std::string_view text, std::string_view pattern) {
  for (std::size_t start = 0; start < text.size(); ++start) {
    // A run too long to read fails at its first digit; without this test its second digit would
    // start a shorter run that might pass.
    if (start > 0 && pattern.front() == '#' && is_digit(text[start - 1])) continue;  // A run is read whole.
    std::size_t at = start;
    std::vector<std::int64_t> numbers;
    bool fits = true;
    for (const char want : pattern) {
      if (want == '#') {
        const auto number = digits_at(text, at);
        if (!number) {
          fits = false;
          break;
        }
        numbers.push_back(*number);
      } else if (at < text.size() && text[at] == want) {
        ++at;
      } else {
        fits = false;
        break;
      }
    }
    // Two numbers are there once a pattern fits, because each form in find_map_link has two '#'.
    if (fits) return MapLink{numbers[0], numbers[1]};
  }
  return {};
}

}  // namespace

ChatLine read_chat_line(const Json& record) {
  ChatLine line;
  line.date = static_cast<std::int64_t>(record["date"].number().value_or(0));
  line.nm = record["nm"].text().value_or("");
  line.msg = record["msg"].text().value_or("");
  line.ava = read_as<int>(record["ava"]).value_or(0);
  line.u_ava = record["u_ava"].text();
  line.uid = static_cast<std::int64_t>(record["uid"].number().value_or(0));
  line.lvl = read_as<int>(record["lvl"]).value_or(0);
  line.ali = record["ali"].text().value_or("");
  line.vlvl = read_as<int>(record["vlvl"]).value_or(0);
  line.vact = record["vact"].flag().value_or(false);
  line.type = record["type"].text().value_or("");
  line.time = static_cast<std::int64_t>(record["time"].number().value_or(0));
  line.channel = record["channel"].text().value_or("");
  return line;
}

std::string chat_text(std::string_view base64) { return utf8::encode(utf8::decode(unb64(base64))); }

bool is_new_line(const std::vector<const ChatLine*>& held, const ChatLine& line) {
  if (held.empty() || line.date > held.back()->date) return true;
  // Lines of the same moment are compared one by one. With held dates 10, 20, 20, an unmatched
  // line of 20 gets to 10 and is new, while an unmatched one of 5 or 10 runs off the front and
  // counts as old.
  for (auto row = held.rbegin(); row != held.rend(); ++row) {
    if ((*row)->date < line.date) return true;
    if ((*row)->same_as(line)) return false;
  }
  return false;
}

// The walk goes back past equal dates, so among 10, 20, 20 a line of 20 lands at index 1, ahead of
// its equals.
std::size_t place_of_line(const std::vector<const ChatLine*>& held, const ChatLine& line) {
  for (std::size_t at = held.size(); at > 0; --at) {
    if (held[at - 1]->date < line.date) return at;
  }
  return 0;
}

std::optional<MapLink> find_map_link(std::string_view text, std::int64_t width, std::int64_t height, bool with_comma) {
  // Only the first hit of each form is tested: on a map 480 wide, "500:10 5:5" yields nothing, as
  // 500:10 is off the map and 5:5 is not tried.
  for (const std::string_view form : {"#:#", "#,#", "x:# y:#", "x:#y:#"}) {
    if (!with_comma && form == "#,#") continue;
    const auto link = first_of_form(text, form);
    if (link && link->x > 0 && link->x <= width && link->y > 0 && link->y <= height) return link;
  }
  return {};
}

bool is_report_link(std::string_view text) { return text.find("BR#") != std::string_view::npos; }

// The link's own digits: a line that a player typed may hold other figures before it, which name another battle.
std::int64_t report_link_id(std::string_view text) {
  const std::size_t link = text.find("BR#");
  if (link == std::string_view::npos) return 0;
  std::size_t at = link + 3;
  return at < text.size() && is_digit(text[at]) ? digits_at(text, at).value_or(0) : 0;
}

bool holds_right_to_left(std::string_view text) {
  static constexpr std::array<char32_t, 33> letters = {
      0x0627, 0x0628, 0x067E, 0x062A, 0x062B, 0x062C, 0x0686, 0x062D, 0x062E, 0x062F, 0x0630,
      0x0631, 0x0632, 0x0698, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638, 0x0639, 0x063A,
      0x0641, 0x0642, 0x06A9, 0x06AF, 0x0644, 0x0645, 0x0646, 0x0648, 0x0647, 0x064A, 0x06CC};
  const std::u32string characters = utf8::decode(text);
  return std::any_of(characters.begin(), characters.end(),
                     [](char32_t c) { return std::find(letters.begin(), letters.end(), c) != letters.end(); });
}

std::string in_own_direction(std::string text, bool right_to_left_interface) {
  if (!right_to_left_interface || holds_right_to_left(text)) return text;
  return "\u200E" + text + "\u200E";
}

int nickname_band(int level) {
  if (level < 4) return 1;
  if (level < 8) return 2;
  if (level < 12) return 3;
  if (level < 20) return 4;
  return 5;
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' || c == '-' || c == '.';
  });
}

Age age_of(std::int64_t ago) {
  // The limits below are inclusive, so 3600 seconds give 60 minutes and 3601 give 1 hour. A month
  // of 28 days joins on to the weeks, so its count starts at 1 and not at 0.
  constexpr std::int64_t minute = 60, hour = 3600, day = 86'400, week = 7 * day, month = 28 * day;
  constexpr std::int64_t half_year = 15'778'462;
  if (ago <= minute) return {};
  if (ago <= hour) return {ago / minute, "m"};
  if (ago <= day) return {ago / hour, "h"};
  if (ago <= 2 * day) return {ago / day, "d1"};
  if (ago <= week) return {ago / day, "d2"};
  if (ago <= month) return {ago / week, "w"};
  if (ago <= half_year) return {ago / month, "mn"};
  return {.key = "o"};
}

std::string clock_time(std::int64_t millis, std::int64_t offset) {
  constexpr std::int64_t day = 86'400;
  // Adding a day keeps the remainder from being negative: 0 with an offset of -3600 gives 82800,
  // shown as 23:00.
  const std::int64_t seconds = ((millis / 1000 + offset) % day + day) % day;
  const auto two = [](std::int64_t value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
  return two(seconds / 3600) + ":" + two(seconds / 60 % 60);
}

std::string strip_line(const std::string& text, std::size_t lead, std::size_t fit, bool right_to_left, bool persian) {
  const std::string blanks(lead, ' ');
  const std::size_t length = utf8::length(text);
  const std::string first = utf8::substring(text, 0, fit);
  const std::string rest = utf8::substring(text, fit);
  // With `right_to_left` but not `persian`, ten characters, `fit` 6 and `lead` 3 give six
  // characters, three blanks, a break and the other four. With neither flag set, no break is put
  // in.
  if (!persian) {
    if (!right_to_left) return blanks + text;
    return length > fit ? first + blanks + "\n" + rest : text + blanks;
  }
  if (length < fit) return right_to_left ? blanks + text : text + blanks;
  return right_to_left ? blanks + first + "\n" + rest : first + blanks + "\n" + rest;
}

}  // namespace brisolt
