/*
 * Writes a span of seconds as clock figures or as numbers with translated unit words. The span is
 * first split into days, hours, minutes and seconds, and negative time becomes 0 in that split.
 * The clock forms build on one another: the longer ones add hours or days in front of, or in place
 * of, the minutes and seconds.
 */
#include "core/helpers/time_texts.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/texts.h"

namespace brisolt {
namespace {

struct TimeParts {
  explicit TimeParts(Seconds time) : whole(std::max<Seconds>(time, 0)) {}

  // Has to stay the first member: the others are computed from it, and members are initialized in
  // the order of their declaration. 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
  Seconds whole;
  Seconds days = whole / seconds_per_day;
  Seconds hours = whole % seconds_per_day / seconds_per_hour;
  Seconds minutes = whole % seconds_per_hour / seconds_per_minute;
  Seconds seconds = whole % seconds_per_minute;
};

std::string with_word(const Texts& texts, Seconds count, std::string_view unit) {
  // Nothing is put between number and word, so any space has to come from the text itself.
  return std::to_string(count) + texts("time", unit);
}

std::string in_largest_unit(const Texts& texts, const TimeParts& parts) {
  if (parts.days > 0) return with_word(texts, parts.days, "day");
  if (parts.hours > 0) return with_word(texts, parts.hours, "hours");
  if (parts.minutes > 0) return with_word(texts, parts.minutes, "min");
  return with_word(texts, parts.seconds, "sec");
}

}  // namespace

std::string time2str(Seconds time) {
  // A negative time takes this branch as well and comes out as "00:00".
  if (time < seconds_per_hour) return transferTimeSecond(time);
  // Hours are not wrapped at a day, so 360000 seconds read "100:00:00". The remainder is below an
  // hour, which keeps the minutes below 60.
  return fmt::format("{:02}:{}", time / seconds_per_hour, transferTimeSecond(time % seconds_per_hour));
}

std::string transferTimeSecond(Seconds time) {
  const TimeParts parts(time);
  // Takes the minutes from the whole time, not from `parts.minutes`, which would drop the hours:
  // 3725 seconds are "62:05".
  return fmt::format("{:02}:{:02}", parts.whole / seconds_per_minute, parts.seconds);
}

std::string get_diff_time(Seconds time) {
  const TimeParts parts(time);
  return parts.days > 0 ? fmt::format("{:02}-{:02}:{:02}", parts.days, parts.hours, parts.minutes) : time2str(time);
}

std::string newTransferTime(const Texts& texts, Seconds time) {
  const TimeParts parts(time);
  return with_word(texts, parts.days, "day") + with_word(texts, parts.hours, "hours") +
         with_word(texts, parts.minutes, "min") + with_word(texts, parts.seconds, "sec");
}

std::string transferTimeShort(const Texts& texts, Seconds time) {
  const TimeParts parts(time);
  if (parts.days > 0) return with_word(texts, parts.days, "day") + with_word(texts, parts.hours, "hours");
  return with_word(texts, parts.hours, "hours") + with_word(texts, parts.minutes, "min");
}

std::string passed_time(const Texts& texts, Seconds moment, Seconds now) {
  // A moment ahead of `now` gives a negative span and so counts as 0 seconds ago.
  return in_largest_unit(texts, TimeParts(now - moment)) + texts("mails", "age");
}

}  // namespace brisolt
