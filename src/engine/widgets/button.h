#pragma once

#include <optional>
#include <string>

#include "engine/widgets/button_face.h"
#include "engine/widgets/pressable.h"

namespace brisolt {

/// A push button. It is anchored like a picture.
class Button : public Pressable {
 public:
  struct Options {
    std::string picture;
    std::string pressed_picture;  ///< Without one the picture is dimmed.
    std::optional<Size> size;     ///< Of the pictures; the label is not stretched.
    /// Of a picture in which the button's body does not reach the edges.
    button_face::Surround surround;
    std::string label;  ///< Centred, and made smaller where it would not fit on the face.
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
  /// Where the label fits, in the button's coordinates: on the face that the picture draws inside its rim, clear of
  /// the rim, at the size at which the picture is shown.
  Bounds label_room() const;
  void set_pictures(std::string picture, std::string pressed_picture);
  void on_press(Action action);
  void on_release(Action action);

 private:
  void update_look() override;
  void pressed() override;
  void released() override;

  Options options_;
  Handle<Image> face_;
  Handle<Text> label_;
  Color resting_face_color_;  ///< The owner may have tinted the face or the label since they were made.
  Color resting_label_color_;
};

}  // namespace brisolt
