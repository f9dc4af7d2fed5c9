#pragma once

#include "core/screen.h"
#include "core/state/alliance.h"

namespace brisolt {

/// An alliance's card.
class svcAllianceMain final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_MAIN;
  using Screen::Screen;

  struct Params {
    Alliance alliance;
    int right = 0;  ///< The viewer's permission code in it.
  };
  void create(const Params& params);
};

}  // namespace brisolt
