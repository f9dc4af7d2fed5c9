#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/screen.h"

namespace brisolt {

class ShadowedText;
struct Reply;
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

  void draw_entrance();
  void draw_greeting(double y);
  void draw_chooser(double y);
  void login_with_google();
  std::function<void(const Reply&)> on_answer();
  void offer_chooser();

  bool is_auth = false;     ///< Whether the button signs in the account that the device knows.
  Handle<Group> entrance_;  ///< The button, with the greeting or the chooser.
  std::vector<ModeRow> rows_;
};

}  // namespace brisolt
