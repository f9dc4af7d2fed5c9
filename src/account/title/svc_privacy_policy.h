#pragma once

#include <string>
#include <vector>

#include "core/screen.h"

namespace brisolt {

/// The privacy policy, which bars the title screen until it is accepted.
class svcPrivacyPolicy final : public Screen {
 public:
  static constexpr Scene key = Scene::PRIVACY_POLICY;
  using Screen::Screen;

  void show();

 private:
  std::vector<std::string> paragraphs() const;
  void draw_paragraphs(Size view_size, double y);
  void accept();
};

}  // namespace brisolt
