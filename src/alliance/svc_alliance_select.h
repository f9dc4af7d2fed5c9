#pragma once

#include <vector>

#include "core/screen.h"
#include "core/state/alliance.h"

namespace brisolt {

/// Finding an alliance and asking to join it.
class svcAllianceSelect final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_SELECT;
  using Screen::Screen;

  struct Params {
    std::vector<Alliance> list;
  };
  void create(const Params& params);
};

}  // namespace brisolt
