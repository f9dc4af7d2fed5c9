#pragma once

#include <functional>
#include <string>

#include "engine/scene/group.h"

namespace brisolt {

enum class Keyboard { text, email, number, decimal };

/// Editable text of one line or several, with a caret, a selection and the clipboard. It is anchored like a picture.
class TextField : public Group {
 public:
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
  void set_text(std::string text);
  void set_placeholder(std::string placeholder);

  void take_keyboard();
  bool has_keyboard() const;
};

}  // namespace brisolt
