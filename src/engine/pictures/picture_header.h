#pragma once

#include <filesystem>
#include <optional>

#include "engine/pictures/picture.h"

namespace brisolt {

/// The size that a PNG, JPEG or BMP file states. Nothing for any other file, and for a picture too large to load.
std::optional<PixelBox> read_picture_size(const std::filesystem::path& file);

}  // namespace brisolt
