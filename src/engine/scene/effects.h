#pragma once

#include <string>
#include <variant>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace brisolt {

namespace filter {

struct Saturation {
  double intensity = 1;  ///< 0 is grey, 1 unchanged.
  friend bool operator==(const Saturation&, const Saturation&) = default;
};
struct Brightness {
  double intensity = 0;  ///< Added to every channel.
  friend bool operator==(const Brightness&, const Brightness&) = default;
};
struct Hue {
  double degrees = 0;
  friend bool operator==(const Hue&, const Hue&) = default;
};
/// Light parts take the colour; dark parts stay dark.
struct Monotone {
  Color color;
  friend bool operator==(const Monotone&, const Monotone&) = default;
};
struct Sepia {
  double intensity = 1;
  friend bool operator==(const Sepia&, const Sepia&) = default;
};
struct ZoomBlur {
  Point center{0.5, 0.5};  ///< In fractions of the picture.
  double intensity = 0.5;
  friend bool operator==(const ZoomBlur&, const ZoomBlur&) = default;
};
/// Ripples with time.
struct Wobble {
  double amplitude = 10;  ///< In pixels of the picture.
  friend bool operator==(const Wobble&, const Wobble&) = default;
};

}  // namespace filter

using Filter = std::variant<std::monostate, filter::Saturation, filter::Brightness, filter::Hue, filter::Monotone,
                            filter::Sepia, filter::ZoomBlur, filter::Wobble>;

/// A picture laid over a node, centred on `position` in the node's own coordinates. The node shows, and can be
/// touched, where the picture is light and opaque. Beyond the picture its rim goes on: a white rim leaves all around
/// it open, a black or clear one hides it.
struct Mask {
  std::string picture;
  Point position;
  Scale scale;
};

}  // namespace brisolt
