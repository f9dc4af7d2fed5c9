#pragma once

#include "art/audio/sound.h"
#include "art/kit/files.h"

namespace brisolt::art::audio {

/// The bytes of an MP3 file, with the tag from which a decoder learns the exact length.
Bytes encode_mp3(const Recording& recording);

}  // namespace brisolt::art::audio
