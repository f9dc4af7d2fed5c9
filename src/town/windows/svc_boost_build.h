#pragma once

#include "core/screen.h"
#include "core/state/building.h"

namespace brisolt {

/// Shortens a construction or an upgrade with items.
class svcBoostBuild final : public Screen {
 public:
  static constexpr Scene key = Scene::BOOST_BUILD;
  using Params = Building;
  using Screen::Screen;

  void show(const Params& building);
};

}  // namespace brisolt
