#pragma once

#include "engine/widgets/text_field.h"
#include "ui/kit/window.h"

namespace brisolt {

/// A form for a message to the game's makers.
class svcFeedback final : public Window {
 public:
  static constexpr Scene key = Scene::FEEDBACK;
  using Window::Window;

  void show();
  /// An icon that opens the form.
  Handle<Image> create_btn(const Handle<Group>& gr, double x, double y);

 private:
  struct Field {
    const char* name;  ///< Also ends the key of its placeholder.
    const char* label;
    double top;  ///< From the form's centre; with `height`, a share of `_H`.
    double height;
    Keyboard keyboard = Keyboard::text;
    bool multiline = false;
  };

  Handle<TextField> add_field(const Handle<Group>& form, double width, const Field& field);
  void send();
  void thank();

  struct {
    Handle<TextField> name;
    Handle<TextField> mail;
    Handle<TextField> msg;
  } GUI;
};

}  // namespace brisolt
