#pragma once

#include <string>

#include "engine/base/clock.h"
#include "engine/scene/group.h"

namespace brisolt {

class ShadowedText;

/// The one plate of the game for a time left: a groove in a thin gold rim, with a bar in it that a shade covers from
/// the right as the time runs out, and the time in light letters over both. A plate that only counts gets no shade.
class TimePlate {
 public:
  struct Options {
    Size size;            ///< The whole plate, rim included.
    Size bar;             ///< The bar inside it; empty for the plate's size less a tenth of its height.
    std::string picture;  ///< The bar's picture.
    Filter tint;
    double alpha = 0.85;  ///< The bar's.
    double shade = 0.6;   ///< The opacity of what covers the time still to run; 0 for none.
    double font_size = 0;
    Color color = grey(0.95);
  };

  TimePlate() = default;
  TimePlate(const Handle<Group>& parent, const Options& options, const Placement& placement = {});

  /// The time left and how much of the whole has gone by, 0 to 1.
  void show(Seconds left, double share_done = 0) const;
  void show_text(const std::string& text) const;

  const Handle<Group>& group() const { return group_; }
  /// Whether it is drawn.
  explicit operator bool() const { return static_cast<bool>(group_); }

 private:
  double length_ = 0;
  Handle<Group> group_;
  Handle<Rect> shade_;
  Handle<ShadowedText> time_;
};

}  // namespace brisolt
