#pragma once

#include "art/audio/sound.h"

namespace brisolt::art::audio {

/// The highest a finished sample may be. MP3 decoding overshoots a little, and several sounds play at once.
inline constexpr double ceiling = 0.63;

/// Turns the level down smoothly around whatever would pass the ceiling, and leaves the rest as it is.
Recording limited(Recording recording);

/// Centred on zero and limited, with its loudest moment at `decibels` below full scale.
Recording levelled(Recording recording, double decibels);

/// Without the inaudible end of its tail.
Sound trimmed(Sound sound);

/// Exactly `seconds` long: what rings on past the end sounds over the start, so the end runs into the start.
Sound looped(const Sound& sound, double seconds);

}  // namespace brisolt::art::audio
