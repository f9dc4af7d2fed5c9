#pragma once

#include "ui/kit/window.h"

namespace brisolt {

/// Tells the player that the game must be updated. Its only ways out lead to a store, and end the program.
class svcNeedUpdate final : public Window {
 public:
  static constexpr Scene key = Scene::NEED_UPDATE;
  using Window::Window;

  void show();
};

}  // namespace brisolt
