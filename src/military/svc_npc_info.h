#pragma once

#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// Tells of a monster, a rebel army or a caravan.
class svcNpcInfo final : public Screen {
 public:
  static constexpr Scene key = Scene::NPC_INFO;
  using Screen::Screen;

  struct Params {
    int kind = 1;
    int level = 1;
    Amount power = 1;
  };
  void show(const Params& params);
};

}  // namespace brisolt
