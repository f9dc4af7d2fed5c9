#pragma once

#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

/// What the members buy with their donation points, from the reply of its first request.
class svcAllianceStore final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_STORE;
  using Screen::Screen;

  struct Params {
    Json reply;
  };
  void show(const Params& params);
};

}  // namespace brisolt
