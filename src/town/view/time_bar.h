#pragma once

#include <string>

#include "engine/scene/group.h"

namespace brisolt {

class ShadowedText;
struct Progress;

/// A plate with the time left on it, and a shade that draws back to the right as the time runs out.
class TimeBar final : public Group {
 public:
  struct Options {
    std::string picture;
    Filter tint;
    Size size;
    double font_size = 0;
  };

  TimeBar() = default;
  TimeBar(Stage& stage, const Options& options);

  void show(const Progress& progress);

 private:
  double length_ = 0;
  Handle<Rect> cover_;
  Handle<ShadowedText> time_;
};

}  // namespace brisolt
