#pragma once

#include <fmt/format.h>

#include <functional>

#include "engine/engine_fixture.h"
#include "engine/pictures/codec.h"

namespace brisolt {

inline constexpr Pixel red_pixel{255, 0, 0, 255}, green_pixel{0, 255, 0, 255}, blue_pixel{0, 0, 255, 255};
inline constexpr Pixel white_pixel{255, 255, 255, 255}, black_pixel{0, 0, 0, 255};

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// An engine, and pictures that a test paints for itself.
class PictureTest : public EngineTest {
 protected:
  /// Returns the picture's name. The alpha of its pixels is not premultiplied.
  std::string painted(int width, int height, const std::function<Pixel(int x, int y)>& paint) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bitmap.at(x, y) = paint(x, y);
    }
    const std::string file = fmt::format("{}.png", ++pictures_);
    EXPECT_TRUE(save_png(bitmap, documents / file));
    return document_picture(file);
  }

  std::string plain(int width, int height, Pixel color) {
    return painted(width, height, [color](int, int) { return color; });
  }

  /// 20 by 20.
  std::string halves(Pixel left, Pixel right) {
    return painted(20, 20, [=](int x, int) { return x < 10 ? left : right; });
  }

 private:
  int pictures_ = 0;
};

}  // namespace brisolt
