#pragma once

#include <optional>
#include <vector>

#include "core/screen.h"

namespace brisolt {

class ShadowedText;
enum class SignMode;

/// The title screen: it greets a known account, or lets a new player choose how to sign in.
class svcStart final : public Screen {
 public:
  static constexpr Scene key = Scene::START;
  using Screen::Screen;

  void show();
  void login();
  /// Also while the screen is closed: the choice holds for the whole run.
  void set_sign_mode(SignMode mode);

  /// Absent until the first showing.
  std::optional<SignMode> sign_mode;

 private:
  struct ModeRow {
    SignMode mode;
    Handle<Image> mark;
    Handle<ShadowedText> label;
  };

  void draw();
  void draw_greeting(double y);
  void draw_chooser(double y);
  void login_with_google();

  bool is_auth = false;  ///< Whether the device knows an account.
  std::vector<ModeRow> rows_;
};

}  // namespace brisolt
