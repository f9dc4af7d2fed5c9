#pragma once

#include <optional>
#include <string>

#include "engine/scene/group.h"

namespace brisolt {

/// A push button. It holds the finger, looks pressed while the finger is on it, and acts when it lifts there.
class Button : public Group {
 public:
  struct Options {
    std::string picture;
    std::string pressed_picture;  ///< Without one the picture is dimmed.
    std::optional<Size> size;     ///< Of the pictures; the label is not stretched.
    std::string label;            ///< Centred, and made smaller where it would not fit.
    TextStyle label_style;
    std::optional<Color> pressed_label_color;
    Point label_offset;
    Action on_press;
    Action on_release;
  };

  Button();
  Button(Stage& stage, Options options);

  Handle<Text> label() const;
  Handle<Image> face() const;
  void set_pictures(std::string picture, std::string pressed_picture);
  void on_press(Action action);
  void on_release(Action action);

  /// A disabled button still consumes touches.
  bool enabled() const;
  void set_enabled(bool enabled);
};

}  // namespace brisolt
