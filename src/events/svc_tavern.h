#pragma once

#include "ui/kit/window.h"

namespace brisolt {

/// The tavern's choice of games: dice poker, and five tables still empty. The town is silent while it is open.
class svcTavern final : public Window {
 public:
  static constexpr Scene key = Scene::TAVERN;
  using Window::Window;

  void show();

 private:
  void hide() override;
};

}  // namespace brisolt
