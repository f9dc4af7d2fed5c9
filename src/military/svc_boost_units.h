#pragma once

#include "core/screen.h"
#include "core/state/building.h"

namespace brisolt {

/// Speeds up the training in a unit school with items.
class svcBoostUnits final : public Screen {
 public:
  static constexpr Scene key = Scene::BOOST_UNITS;
  using Screen::Screen;

  using Params = Building;
  void show(const Params& params);
};

}  // namespace brisolt
