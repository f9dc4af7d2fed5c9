#pragma once

#include <optional>
#include <string_view>

#include "engine/base/clock.h"

namespace brisolt {

/// How long an MP3 plays, read from its frame headers without decoding. Nothing when the bytes are no MP3.
std::optional<Millis> mp3_duration(std::string_view bytes);

}  // namespace brisolt
