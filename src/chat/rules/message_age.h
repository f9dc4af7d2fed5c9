#pragma once

#include <string>

#include "engine/base/clock.h"

namespace brisolt {

class Texts;

/// How long ago a server time was, as the dialogs say it: "now" up to a minute (and for a time ahead), then a whole
/// count of minutes, hours, days, weeks or months, and beyond half a year only that it was long ago.
std::string GetTimeMsg(const Texts& texts, Seconds moment, Seconds now);

}  // namespace brisolt
