#include "account/rules/notification_rules.h"

namespace brisolt {
namespace {

constexpr Seconds one_hour = 3600;
constexpr Seconds one_day = 24 * one_hour;
constexpr Seconds nightfall = 22 * one_hour;
constexpr Seconds morning = 7 * one_hour;

}  // namespace

Language notification_language(std::string_view locale) {
  if (locale == "ru_RU") return Language::ru;
  if (locale == "ua_UK" || locale == "uk_UA") return Language::ua;
  return Language::international;
}

Seconds night_time(Seconds time, const Clock& clock) {
  const Seconds offset = clock.utc_offset(time);
  const Seconds time_of_day = (time + offset) % one_day;
  if (time_of_day >= morning && time_of_day < nightfall) return time;

  const Seconds next_morning = time + (one_day + morning - time_of_day) % one_day;
  // The clocks may change during that night.
  return next_morning + offset - clock.utc_offset(next_morning);
}

}  // namespace brisolt
