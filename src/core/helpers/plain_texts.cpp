/*
 * Looks for an email address inside a text, by shape alone, and makes filler text of a wanted
 * length.
 */
#include "core/helpers/plain_texts.h"

namespace brisolt {

bool check_email(std::string_view text) {
  constexpr auto nowhere = std::string_view::npos;
  // Starts at 1 because a character must stand before the "@", which also keeps `at - 1` inside
  // the text. An "@" that fails does not end the search.
  for (std::size_t at = text.find('@', 1); at != nowhere; at = text.find('@', at + 1)) {
    if (text[at - 1] == '@' || text[at - 1] == ' ') continue;
    const std::string_view domain = text.substr(at + 1);
    const std::size_t point = domain.find('.');
    if (point != nowhere && point >= 2 && domain.size() - point > 2) return true;
  }
  return false;
}

std::string lorem_ipsum(std::optional<std::size_t> length) {
  constexpr std::string_view paragraph =
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
      "magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo "
      "consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla "
      "pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est "
      "laborum.";
  std::string text(paragraph);
  if (!length) return text;
  while (text.size() < *length) text.append(" ").append(paragraph);
  // The loop adds whole paragraphs and may overshoot, so the surplus is cut here; a length of 0
  // gives an empty text.
  return text.substr(0, *length);
}

}  // namespace brisolt
