#pragma once

#include "core/screen.h"
#include "core/state/building.h"

namespace brisolt {

/// The recruiting screen of a unit school.
class svcUnits final : public Screen {
 public:
  static constexpr Scene key = Scene::RECRUIT_UNITS;
  using Screen::Screen;

  struct Params {
    Building build;
    Amount count = 0;  ///< How many units of this school the player has.
  };
  void show(const Params& params);
};

}  // namespace brisolt
