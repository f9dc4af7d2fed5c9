#pragma once

#include "core/screen.h"

namespace brisolt {

/// Tells the player that the game must be updated. Its only ways out lead to a store, and end the program.
class svcNeedUpdate final : public Screen {
 public:
  static constexpr Scene key = Scene::NEED_UPDATE;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
