/*
 * Orders the alliance's battles by date and words their age for display.
 */
#include "alliance/rules/battle_log.h"

#include <algorithm>

#include <fmt/format.h>

namespace brisolt {

std::vector<AllianceBattle> oldest_first(std::vector<AllianceBattle> battles) {
  std::ranges::stable_sort(battles, {}, &AllianceBattle::date);
  return battles;
}

// The first limit that the age is under picks the unit: 7200 seconds pass the hour and give "2
// hour ago". A negative age reads as under a minute.
std::string battle_age(Seconds age, bool persian) {
  constexpr Seconds minute = 60, hour = 3600, day = 86400;
  if (age < minute) return persian ? "<دقیقه قبل" : "< min ago";
  if (age < hour) return fmt::format("{}{}", age / minute, persian ? " دقیقه قبل" : " min ago");
  if (age < day) return fmt::format("{}{}", age / hour, persian ? " ساعت قبل" : " hour ago");
  return fmt::format("{}{}", age / day, persian ? " روز پیش" : " day ago");
}

}  // namespace brisolt
