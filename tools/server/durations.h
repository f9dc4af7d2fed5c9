/*
 * Lengths of time in milliseconds, each built on the one before; a day is 86400000.
 */
#pragma once

#include "engine/base/clock.h"

namespace brisolt::server {

inline constexpr Millis second = 1000;
inline constexpr Millis minute = 60 * second;
inline constexpr Millis hour = 60 * minute;
inline constexpr Millis day = 24 * hour;

}  // namespace brisolt::server
