/*
 * Takes a mail's message key apart at its dashes: the first piece gives the kind and the name, the
 * second may say "final", and the last gives the number.
 */
#include "chat/rules/reward_mails.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace brisolt {
namespace {

std::vector<std::string_view> pieces(std::string_view text, char cut) {
  std::vector<std::string_view> found;
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find(cut, begin), text.size());
    // Empty pieces are dropped, so "a--b" gives two. With no cut left, `end` is the text's size
    // and the loop ends.
    if (end > begin) found.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return found;
}

/// A whole number, with its sign; none for anything else or for one that does not fit.
std::optional<std::int64_t> number_of(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RewardMailKey parse_reward_mail_key(std::string_view key) {
  if (key.find("achievement") != std::string_view::npos) {
    return {.name = std::string(key), .number = 1, .final = true, .achievement = true};
  }
  RewardMailKey read;
  const auto parts = pieces(key, '-');
  if (parts.empty()) return read;
  read.number = number_of(parts.back());
  read.final = parts.size() > 1 && parts[1] == "final";
  const std::string_view first = parts.front();
  if (first == "clan" || first.starts_with("clan_")) {
    read.kind = RewardMailKey::Kind::clan;
    // Cuts off "clan_", five characters; a bare "clan" is shorter, and the clamp makes its name
    // empty instead of letting substr throw.
    read.name = std::string(first.substr(std::min<std::size_t>(first.size(), 5)));
  } else {
    read.name = std::string(first);
  }
  return read;
}

}  // namespace brisolt
