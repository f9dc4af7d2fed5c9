#pragma once

#include <string_view>

#include "data/language.h"
#include "engine/base/clock.h"

namespace brisolt {

/// Notifications follow the device's locale, whatever the language of the interface.
Language notification_language(std::string_view locale);

/// Nobody is woken: a time from 22:00 to 06:59 on the device's clock moves on to the next 07:00.
Seconds night_time(Seconds time, const Clock& clock);

}  // namespace brisolt
