#pragma once

#include <string>
#include <vector>

#include "ui/kit/window.h"

namespace brisolt {

/// The privacy policy, which bars the title screen until it is accepted.
class svcPrivacyPolicy final : public Window {
 public:
  static constexpr Scene key = Scene::PRIVACY_POLICY;
  using Window::Window;

  void show();

 private:
  std::vector<std::string> paragraphs() const;
  void draw_paragraphs(Size view_size, double y);
  void accept();
};

}  // namespace brisolt
