#pragma once

#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// The armies of a group.
class svcInfoGroupArmies final : public Screen {
 public:
  static constexpr Scene key = Scene::INFO_GROUP_ARMIES;
  using Screen::Screen;

  struct Params {
    Id id = 0;  ///< Of any army in it.
  };
  void show(const Params& params);
};

}  // namespace brisolt
