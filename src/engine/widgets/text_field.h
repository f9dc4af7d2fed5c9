#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/control.h"
#include "engine/widgets/text_editor.h"

namespace brisolt {

enum class Keyboard { text, email, number, decimal };

/// Editable text of one line or several, with a caret, a selection and the clipboard. It is anchored like a picture.
class TextField : public Control {
 public:
  static constexpr char32_t mask_character = U'•';

  struct Event {
    enum class Phase { began, editing, submitted, ended };
    Phase phase = Phase::began;
    std::string text;
    std::string old_text;  ///< Before this edit.
  };

  struct Options {
    Size size;
    std::string text;
    std::string placeholder;
    TextStyle style{.color = black};
    Color background = white;
    Keyboard keyboard = Keyboard::text;
    bool multiline = false;
    bool masked = false;
    bool editable = true;
    std::function<void(const Event&)> on_input;
  };

  TextField();
  TextField(Stage& stage, Options options);

  std::string text() const;
  /// Does not call the listener, and may be called from it to undo an edit.
  void set_text(std::string_view text);

  using Control::has_keyboard;
  using Control::take_keyboard;

 private:
  void handle_touch(const Touch& touch) override;
  bool handle_key(const KeyEvent& event) override;
  void handle_text(std::string_view text) override;
  void keyboard_changed(bool has_keyboard) override;
  void on_resized() override;

  void press(const KeyEvent& event);
  void move_sideways(bool leftwards, bool select);
  void move_by_lines(int lines, bool select);
  void copy();
  void edit(const std::function<void(TextEditor&)>& change);
  void report(Event::Phase phase, std::string old_text) const;

  void refresh();
  void show_caret();
  void scroll_to_caret();
  Bounds inner_box() const;

  Options options_;
  TextEditor editor_;
  Handle<Rect> background_;
  Handle<Group> sheet_;  ///< Slides under the box to keep the caret in sight. Its origin is the text's top left corner.
  Handle<Group> highlight_;
  Handle<Text> shown_text_;
  Handle<Rect> caret_;
  Timer blink_;
};

}  // namespace brisolt
