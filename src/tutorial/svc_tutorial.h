#pragma once

#include "core/screen.h"

namespace brisolt {

/// The help guide.
class svcTutorial final : public Screen {
 public:
  static constexpr Scene key = Scene::TUTORIAL;
  using Screen::Screen;

  void create();
};

}  // namespace brisolt
