#pragma once

#include "core/screen.h"

namespace brisolt {

/// The throne and its titles.
class svcThrone final : public Screen {
 public:
  static constexpr Scene key = Scene::THRONE;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
