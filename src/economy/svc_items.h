#pragma once

#include "core/screen.h"

namespace brisolt {

/// The player's items, artefacts and things.
class svcItems final : public Screen {
 public:
  static constexpr Scene key = Scene::ITEMS;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
