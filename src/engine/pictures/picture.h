#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace brisolt {

/// Leads the name of a picture in the documents folder. Its first byte occurs in no UTF-8 text.
inline constexpr std::string_view document_prefix = "\377documents/";

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// What is known of a picture without its pixels.
struct Picture {
  std::string name;
  std::filesystem::path file;  ///< Empty when the picture cannot be had; the size is then the placeholder's.
  int width = 0;
  int height = 0;
  std::uint32_t id = 0;  ///< Changes along with the pixels.

  bool available() const { return !file.empty(); }
  Size size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
  PixelBox whole() const { return {0, 0, width, height}; }
};

}  // namespace brisolt
