#pragma once

#include <string_view>

#include "art/kit/canvas.h"
#include "art/kit/files.h"

namespace brisolt::art {

/// A PNG or a JPEG, by the ending of the name.
Bytes encode_image(const Canvas& canvas, std::string_view name);

}  // namespace brisolt::art
