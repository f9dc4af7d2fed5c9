#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/kit/window.h"

namespace brisolt {

/// The developers' launcher: a list of screens under test, each with a button for its full-screen form ("SC") and
/// one for its boxed form ("SVC"). A form that its screen does not have is drawn faded and takes no touch. Only the
/// registration form of a developer build leads here, and its captions stay Russian in every language.
class svcDebugList final : public Window {
 public:
  static constexpr Scene key = Scene::DEBUGLIST;
  using Window::Window;

  /// Opens a screen in one of its forms; empty where the screen lacks that form.
  using Opener = std::function<void(Game&)>;
  struct Entry {
    std::string caption;
    Opener sc;
    Opener svc;
  };

  /// In the order in which they are drawn. What each opens is a feature's, so the list is made in `app/`.
  static const std::vector<Entry>& entries();

  void show();

 private:
  void draw_label(const std::string& text, double x, double y, Color color, const Opener& open, std::string name);
};

}  // namespace brisolt
