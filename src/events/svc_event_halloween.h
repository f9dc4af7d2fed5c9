#pragma once

#include "core/screen.h"

namespace brisolt {

/// The Halloween cauldron, where ingredients are mixed into potions.
class svcEventHalloween final : public Screen {
 public:
  static constexpr Scene key = Scene::EVENT_HALLOWEEN;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
