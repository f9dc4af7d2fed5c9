/*
 * Turns remaining VIP seconds into a short text and a points total into a bar share, working from
 * the arguments alone with no state kept.
 */
#include "economy/rewards/rules/vip_rules.h"

#include <algorithm>
#include <vector>

namespace brisolt {

std::string vip_duration(Seconds left, bool right_to_left) {
  left = std::max<Seconds>(0, left);
  std::vector<std::string> parts;
  const auto part = [&](Seconds number, const char* letter) {
    parts.push_back(right_to_left ? letter + std::to_string(number) : std::to_string(number) + letter);
  };
  const Seconds days = left / 86400;
  if (days > 0) {
    left -= days * 86400;
    part(days, "d");
  }
  const Seconds hours = left / 3600;
  // Hours stay in once days are there, even at 0: 86700 seconds give "1d 0h 5m".
  if (days > 0 || hours > 0) {
    left -= hours * 3600;
    part(hours, "h");
  }
  part(left / 60, "m");
  if (right_to_left) std::ranges::reverse(parts);
  std::string text;
  for (const std::string& each : parts) text += (text.empty() ? "" : " ") + each;
  return text;
}

VipProgress vip_progress(const Table<int, Amount>& lvl_map, int level, Amount points) {
  const Amount* start = lvl_map.get(level);
  const Amount* next = lvl_map.get(level + 1);
  if (!next) return {};
  const Amount from = start ? *start : 0;
  // At least 1, so two levels with the same threshold never divide by zero.
  const Amount span = std::max<Amount>(1, *next - from);
  const Amount gathered = points - from;
  // With thresholds 100 and 300, 150 points give a share of 0.25 and the figures 50 and 200.
  return {.share = std::clamp(static_cast<double>(gathered) / static_cast<double>(span), 0.0, 1.0),
          .figures = std::pair{gathered, *next - from}};
}

}  // namespace brisolt
