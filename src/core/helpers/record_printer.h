#pragma once

#include <string>

#include "core/state/json.h"

namespace brisolt {

/// A record for the console, one field a line. Tokens and credentials are masked at every depth.
std::string pt(const Json& record);

}  // namespace brisolt
