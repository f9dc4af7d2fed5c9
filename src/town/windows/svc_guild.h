#pragma once

#include "core/screen.h"
#include "core/state/building.h"

namespace brisolt {

/// The workers, mines and gems of a guild of miners.
class svcGuild final : public Screen {
 public:
  static constexpr Scene key = Scene::GUILD;
  using Params = Building;
  using Screen::Screen;

  void create(const Params& building);
};

}  // namespace brisolt
