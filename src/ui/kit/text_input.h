#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/scene/group.h"
#include "engine/widgets/text_field.h"

namespace brisolt {

/// A text on a screen that the player can change: a touch on it opens the field of `INPUT_TEXT`, which makes these.
class TextInput final : public Group {
 public:
  struct Hint {
    std::string txt;
    Color color = white;
    double alpha = 0.7;
  };

  struct Params {
    std::string id;  ///< Also the node's name. Without one it gets a number.
    Handle<Group> gr;
    std::string text = "New Input Text";
    std::optional<std::string> holder;  ///< Shown, and read as the value, until the first opening.
    std::optional<Hint> hint;           ///< Shown while the value is empty and the field is closed.
    std::optional<double> x;            ///< The centre.
    std::optional<double> y;
    double width = 0;  ///< The box of the text and of the touch area. With 0 it is that of the first text.
    double height = 0;
    Align align = Align::left;
    std::string font;
    std::optional<double> size;
    Color color = rgb(0x00ff00);  ///< In the open field.
    std::optional<Color> color2;  ///< On the screen, where that differs.
    Keyboard inputType = Keyboard::text;
    bool secure = false;
    bool is_multiline = false;
    bool latin = false;                      ///< Only Latin letters, digits and "_".
    std::string refused;                     ///< Characters that no text may hold; the field keeps what it had.
    std::size_t min_symbols = 0;             ///< A shorter text gets a toast, and is submitted all the same.
    std::optional<std::size_t> max_symbols;  ///< Both count characters.
    Action event_ended;                      ///< Runs when the player submits, after the field has closed.
    Action on_closed;                        ///< Runs whenever the field closes, submitted or not, before that.
    Color tp_border_color = rgb(0xfffc00);
    double tp_alpha = 0.75;
  };

  TextInput() = default;
  /// `params` must have its `size`.
  TextInput(Stage& stage, Params params);

  std::string text() const { return params_.holder.value_or(params_.text); }
  void set_text(std::string text);
  /// The touch area. Hiding it locks the input.
  Handle<Rect> rect() const { return rect_; }

 private:
  friend class svcInputText;

  void on_removed() override;
  /// The field that edits this input from now on; an empty handle when it closes.
  void set_field(Handle<TextField> field);
  void refresh();
  void fit_lines();

  Params params_;
  Handle<Text> shown_;
  Handle<Text> hint_;
  Handle<Rect> rect_;
  Handle<TextField> field_;
};

}  // namespace brisolt
