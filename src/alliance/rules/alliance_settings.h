#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alliance/rules/member_list.h"
#include "core/state/table.h"
#include "engine/base/clock.h"

namespace brisolt {

/// What was done in the alliance, by whom and to whom.
struct AllianceLogEntry {
  int type = 0;  ///< 1 to 9: gold given, ..., a rank changed (4), the tax changed (6), gold paid in (9).
  std::string sender;
  std::string accept;
  Seconds date = 0;
  double param = 0;  ///< Gold, a permission code or a tax, by type.

  void fields(auto& field) {
    field("type", type);
    field("sender", sender);
    field("accept", accept);
    field("date", date);
    field("param", param);
  }
};

struct AllianceLog {
  std::vector<AllianceLogEntry> events;
  UnknownFields unknown;

  void fields(auto& field) { field("events", events); }
};

/// The words that the log's lines are made of.
struct LogWords {
  std::string trn, gold2, log2, log3, log4_before, log4_after, log5, set_taxes, log7, log8, log9;
  std::array<std::string, 6> ranks;  ///< By role index.
};

/// Newest first, a line each: "[day/month - hour:minute] what happened", in the device's own time.
std::string log_text(const std::vector<AllianceLogEntry>& events, const LogWords& words);

/// A number in its shortest decimal form: 2.5, 3.
std::string short_decimal(double value);
/// The tax with one decimal: "2.0%", or "%2.0" when read from right to left.
std::string tax_label(double tax, bool right_to_left);

/// A value stepped between bounds that the player commits with an OK.
struct Stepper {
  double low = 0;
  double high = 0;
  double step = 1;
  double committed = 0;
  double value = 0;

  bool may_lower() const { return value > low; }
  bool may_raise() const { return value < high; }
  bool changed() const { return value != committed; }
  void move(int direction);
};

inline constexpr double tax_low = 0, tax_high = 10, tax_step = 0.5;
inline constexpr int level_low = 1, level_high = 28;

/// Why a transfer from the treasury may not go, as the key of its text: "err1" for an amount that is not all digits,
/// "err2" for more than the treasury, "err3" without a receiver.
std::optional<std::string_view> transfer_fault(std::string_view amount, Amount treasury, std::optional<Id> receiver);

/// By nickname in byte order; equal names keep their order.
std::vector<MemberProfile> by_name(std::vector<MemberProfile> members);

}  // namespace brisolt
