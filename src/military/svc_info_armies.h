#pragma once

#include "core/screen.h"

namespace brisolt {

/// The selected army's troops, backpack and formation.
class svcInfoArmies final : public Screen {
 public:
  static constexpr Scene key = Scene::INFO_ARMIES;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
