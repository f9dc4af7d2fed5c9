#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

/// The help guide.
class svcTutorial final : public Screen {
 public:
  static constexpr Scene key = Scene::TUTORIAL;
  using Screen::Screen;

  void create();
  /// Opens the guide on that page.
  void create_page(const std::string& page);
};

}  // namespace brisolt
