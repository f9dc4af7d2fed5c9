#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/group.h"

namespace brisolt {

/// A drawn slider over a range of whole numbers, with its value above the knob and its maximum below the track.
class ValueSlider final : public Group {
 public:
  struct Colors {
    Color background = rgb(0xebebeb);
    Color fill = rgb(0x60d394);
    Color plate = white;
    Color shadow = black;
    Color text = black;
  };

  struct Options {
    std::optional<double> width;  ///< These three are those of the track.
    std::optional<double> height;
    std::optional<double> round;
    std::int64_t minimum = 0;
    std::int64_t value = 50;
    std::int64_t total = 100;
    std::string font = "comic";
    std::string units = "%";
    Colors colors;
  };

  ValueSlider() = default;
  ValueSlider(Stage& stage, Options options, double default_width);

  std::int64_t get() const { return options_.value; }
  /// The value is held inside the range.
  void set(std::int64_t value);

 private:
  void add_knob(double radius);
  void drag(const Touch& touch);
  double span() const { return static_cast<double>(options_.total - options_.minimum); }
  /// The number, a blank and the units, even when there are none; the units first in a language read from the right.
  std::string with_units(std::int64_t value) const;

  Options options_;
  double track_width_ = 0;
  double knob_x_at_touch_ = 0;
  double corner_ = 0;
  double track_height_ = 0;
  Handle<Group> gr;
  struct {
    Handle<Group> fill;  ///< Nine pieces, as wide as the value.
    Handle<Group> knob;  ///< The plate, its shadow and the value's label.
    Handle<Text> cur;
  } gui;
};

}  // namespace brisolt
