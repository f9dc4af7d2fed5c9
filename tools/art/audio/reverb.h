#pragma once

#include "art/audio/sound.h"

namespace brisolt::art::audio {

struct Room {
  /// How long the echoes take to die away.
  double decay = 0.5;
  /// Their level beside the direct sound.
  double wet = 0.09;
};

inline constexpr Room dry{0.1, 0.02};
inline constexpr Room outdoors{0.9, 0.11};
inline constexpr Room hall{2, 0.2};

/// `sound` as heard in `room`, longer by the room's decay. Each `ear` hears other echoes, which gives stereo its width.
Sound reverberate(Sound sound, const Room& room, std::size_t ear = 0);

}  // namespace brisolt::art::audio
