#pragma once

#include "core/screen.h"

namespace brisolt {

/// The tavern's choice of games.
class svcTavern final : public Screen {
 public:
  static constexpr Scene key = Scene::TAVERN;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
