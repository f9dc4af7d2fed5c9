#pragma once

#include <string>

#include "engine/scene/group.h"

namespace brisolt {

/// A text over an offset copy of itself in another colour. It is placed and measured like the text alone.
class ShadowedText final : public Group {
 public:
  struct Options {
    std::string text;
    TextStyle style;
    Point offset{2, 2};
    Color shadow = black;
  };

  ShadowedText() = default;
  ShadowedText(Stage& stage, const Options& options);

  std::string text() const { return front_->text(); }
  void set_text(const std::string& text);
  void set_text_color(Color color) { front_->set_color(color); }
  void shrink_to_fit(Size limit);

 private:
  Handle<Text> shadow_;
  Handle<Text> front_;
};

}  // namespace brisolt
