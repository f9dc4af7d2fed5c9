#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/pictures/bitmap.h"

namespace brisolt {

/// Safe on any thread.
std::optional<Bitmap> decode_picture(const std::filesystem::path& file);

/// Both take the pixels as they stand, so they suit opaque bitmaps.
[[nodiscard]] bool save_png(const Bitmap& bitmap, const std::filesystem::path& file);
std::optional<std::string> encode_jpeg(const Bitmap& bitmap, int quality);

}  // namespace brisolt
