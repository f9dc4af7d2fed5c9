#pragma once

namespace brisolt {

/// The measures of the screen in content units. Every size and position is a fraction of these.
struct Metrics {
  double _W = 0;  ///< The safe area's size on an axis where it has an inset, else the full size.
  double _H = 0;
  double FULL_W = 0;
  double FULL_H = 0;
  double centerX = 0;
  double centerY = 0;
  double SAFE_X = 0;
  double SAFE_Y = 0;
  bool IS_SAFE = false;
  bool IS_IPAD = false;

  /// The eight standard font sizes, counted from 1.
  double fontsize(int step) const;
  /// The least width and height of what a finger presses: 64 on a screen of 1080 by 1920, and as much more as the
  /// layout grows on a larger one.
  double fingertip() const;
};

Metrics measure_screen(const struct Settings& settings);

}  // namespace brisolt
