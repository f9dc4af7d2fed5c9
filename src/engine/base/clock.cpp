/*
 * Reads the system's clocks as whole milliseconds and asks the C library for the local offset from
 * UTC.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

namespace brisolt {
namespace {

template <typename Source>
Millis now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

Millis SystemClock::steady() const { return now<std::chrono::steady_clock>(); }

Millis SystemClock::wall() const { return now<std::chrono::system_clock>(); }

Seconds SystemClock::utc_offset(Seconds moment) const {
  const std::time_t time = moment;
  // The offset is the one in force at that moment, daylight saving included; a moment that cannot
  // be converted gives 0.
  std::tm local{};
  return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

}  // namespace brisolt
