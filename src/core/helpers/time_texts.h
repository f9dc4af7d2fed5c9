#pragma once

#include <string>

#include "engine/base/clock.h"

namespace brisolt {

class Texts;

inline constexpr Seconds seconds_per_minute = 60;
inline constexpr Seconds seconds_per_hour = 60 * seconds_per_minute;
inline constexpr Seconds seconds_per_day = 24 * seconds_per_hour;

// All of these read a negative time as 0.

/// "00:59", "01:00:00", "100:00:00"
std::string time2str(Seconds time);
inline std::string transfer_mini_time(Seconds time) { return time2str(time); }
/// Minutes and seconds: "62:05".
std::string transferTimeSecond(Seconds time);
/// Like `time2str`, but from a day up it gives days, hours and minutes: "01-01:01".
std::string get_diff_time(Seconds time);
/// Days, hours, minutes and seconds, each with its word.
std::string newTransferTime(const Texts& texts, Seconds time);
/// Days and hours from a day up, else hours and minutes, each with its word: "1d 0h ", "23h 59m ".
std::string transferTimeShort(const Texts& texts, Seconds time);
/// How long ago the moment was, in its largest unit. `now` is the device's clock.
std::string passed_time(const Texts& texts, Seconds moment, Seconds now);

}  // namespace brisolt
