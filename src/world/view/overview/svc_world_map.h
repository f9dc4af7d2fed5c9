#pragma once

#include "core/screen.h"

namespace brisolt {

class svcWorldMap final : public Screen {
 public:
  static constexpr Scene key = Scene::WORLD_MAP;
  using Screen::Screen;

  void show() {}
};

}  // namespace brisolt
