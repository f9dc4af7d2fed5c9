#pragma once

#include <string>

#include "engine/device/services.h"

namespace brisolt {

struct Settings;

/// What the console shows of a notice from the analytics service, with every token masked. Empty for one that cannot
/// be read.
std::string describe_notice(Analytics::Notice kind, const std::string& text, const Settings& settings);

}  // namespace brisolt
