/*
 * Turns the device's size and insets into the measures that layouts multiply by.
 */
#include "core/metrics.h"

#include <algorithm>
#include <array>

#include "core/state/settings.h"

namespace brisolt {

double Metrics::fontsize(int step) const {
  // Step 1 gives 0.01 of the height, step 8 gives 0.04; `at` throws for a step outside 1 to 8.
  static constexpr std::array shares{0.01, 0.015, 0.018, 0.022, 0.027, 0.03, 0.037, 0.04};
  return _H * shares.at(step - 1);
}

double Metrics::fingertip() const { return 64 * std::min(_W / 1080, _H / 1920); }

Metrics measure_screen(const Settings& settings) {
  const auto& [left, top, right, bottom] = settings.safe_area;
  const double width = left > 0 ? settings.width - left - right : settings.width;
  const double height = top > 0 ? settings.height - top - bottom : settings.height;
  // Without insets, 1536 by 2048 has a ratio of 1.33 and counts as `IS_IPAD`; 1080 by 1920, at
  // 1.78, does not.
  return {._W = width,
          ._H = height,
          .FULL_W = settings.width,
          .FULL_H = settings.height,
          .centerX = settings.width / 2,
          .centerY = settings.height / 2,
          .SAFE_X = left,
          .SAFE_Y = top,
          .IS_SAFE = left > 0 || top > 0,
          .IS_IPAD = height / width <= 1.5 && (width > 1280 || height > 1280)};
}

}  // namespace brisolt
