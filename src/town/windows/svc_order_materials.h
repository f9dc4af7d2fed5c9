#pragma once

#include "core/screen.h"
#include "core/state/building.h"

namespace brisolt {

/// Orders cloth or metal from a workshop.
class svcOrderMaterials final : public Screen {
 public:
  static constexpr Scene key = Scene::ORDER_MATERIALS;
  using Params = Building;
  using Screen::Screen;

  void show(const Params& building);
};

}  // namespace brisolt
