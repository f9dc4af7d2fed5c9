#pragma once

#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

/// The alliance's battles of late, from the reply's `blog`.
class svcAllianceBattleLog final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_BATTLELOG;
  using Screen::Screen;

  struct Params {
    Json reply;
  };
  void show(const Params& params);
};

}  // namespace brisolt
