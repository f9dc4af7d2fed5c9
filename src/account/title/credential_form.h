#pragma once

#include <string>

#include "ui/kit/text_input.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The base of the two forms that ask for a login and a password. Each stands in place of the title screen, which
/// comes back when the form closes without a session: by its cancel button or by the back key.
class CredentialForm : public Window {
 public:
  using Window::Window;

 protected:
  /// Heights are shares of `_H`.
  void draw_fields(double login_height, double password_height);
  /// A group with the field's frame and its input, for which `params` needs neither place nor look.
  Handle<Group> add_field(TextInput::Params params, double height);
  void draw_buttons(const std::string& label, double height, Action action);

  std::string typed_login() const;
  std::string typed_password() const;
  bool is_blank() const { return typed_login().empty() && typed_password().empty(); }
  /// These show the toast for what they find wrong.
  bool check_touched();
  bool check_lengths();

 private:
  void hide() final;
  virtual void cancelled() {}
};

}  // namespace brisolt
