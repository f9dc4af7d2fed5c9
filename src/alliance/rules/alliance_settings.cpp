/*
 * Holds the rules behind the alliance's settings: the text of its log, the stepped values, the
 * check of a transfer and the order of members. The functions keep no state and work on what they
 * are given; only Stepper changes in place.
 */
#include "alliance/rules/alliance_settings.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "alliance/rules/roles.h"
#include "core/helpers/number_texts.h"

namespace brisolt {
namespace {

std::string local_date(Seconds date) {
  const std::time_t moment = date;
  std::tm parts{};
  localtime_r(&moment, &parts);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%d/%m - %H:%M", &parts);
  return text.data();
}

std::string body_of(const AllianceLogEntry& entry, const LogWords& words) {
  const auto gold = [&] { return ci_norm(static_cast<Amount>(entry.param)); };
  switch (entry.type) {
    case 1: return entry.sender + words.trn + entry.accept + " " + gold() + words.gold2;
    case 2: return entry.sender + words.log2 + entry.accept;
    case 3: return entry.sender + words.log3 + entry.accept;
    case 4: {
      // A code without a role leaves the rank's name empty, and the line is still written.
      const auto rank = c2s_right(PermissionCode{static_cast<int>(entry.param)});
      const std::string name = rank ? words.ranks.at(static_cast<std::size_t>(*rank)) : "";
      return entry.sender + words.log4_before + entry.accept + words.log4_after + name;
    }
    case 5: return entry.sender + words.log5;
    case 6: return entry.sender + words.set_taxes + percent(short_decimal(entry.param));
    case 7: return entry.sender + words.log7 + short_decimal(entry.param);
    case 8: return entry.sender + words.log8;
    case 9: return words.log9 + signed_figure("+", gold()) + words.gold2;
    default: return {};
  }
}

}  // namespace

// Walks the list backwards and does not sort by date, so the newest comes first only if the
// entries are given oldest first. An entry of an unknown type gets no line.
std::string log_text(const std::vector<AllianceLogEntry>& events, const LogWords& words) {
  std::string text;
  for (auto entry = events.rbegin(); entry != events.rend(); ++entry) {
    const std::string body = body_of(*entry, words);
    if (entry->type >= 1 && entry->type <= 9) text += "[" + local_date(entry->date) + "] " + body + "\n";
  }
  return text;
}

std::string short_decimal(double value) { return fmt::format("{}", value); }

std::string tax_label(double tax, bool right_to_left) {
  std::string number = short_decimal(tax);
  // A tax of 2 prints as "2" and becomes "2.0"; 2.5 has its point already.
  if (number.find('.') == std::string::npos) number += ".0";
  return persian_signs_after({number, "%"}, right_to_left);
}

// Only `value` moves, so changed() holds until it equals `committed` again. At a bound it stays:
// 10 plus 0.5 is clamped to a high of 10.
void Stepper::move(int direction) { value = std::clamp(value + direction * step, low, high); }

std::optional<std::string_view> transfer_fault(std::string_view amount, Amount treasury, std::optional<Id> receiver) {
  constexpr std::size_t longest = 15;  // Beyond that no treasury reaches.
  // all_of is true for an empty text, so emptiness needs its own test.
  const bool digits = !amount.empty() && std::ranges::all_of(amount, [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return "err1";
  // The length is tested first because stoll throws on a number too large for it; 15 digits always
  // fit.
  if (amount.size() > longest || std::stoll(std::string(amount)) > treasury) return "err2";
  if (!receiver) return "err3";
  return {};
}

std::vector<MemberProfile> by_name(std::vector<MemberProfile> members) {
  std::ranges::stable_sort(members, {}, &MemberProfile::nickName);
  return members;
}

}  // namespace brisolt
