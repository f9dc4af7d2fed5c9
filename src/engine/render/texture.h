#pragma once

#include <cstddef>

#include "engine/pictures/bitmap.h"

namespace brisolt {

/// Pixels on the graphics card, smoothly filtered; beyond its edges its rim goes on.
class Texture {
 public:
  /// Its pixels are undefined until they are written. Without `alpha`, it has only colour, and `write` cannot be used.
  Texture(int width, int height, bool alpha = true);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static int longest_side();

  void write(int x, int y, const Bitmap& bitmap);
  unsigned id() const { return id_; }
  std::size_t bytes() const { return bytes_; }

 private:
  unsigned id_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace brisolt
