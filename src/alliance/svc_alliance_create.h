#pragma once

#include "core/screen.h"

namespace brisolt {

/// Founding an alliance: its name, tag and flag.
class svcAllianceCreate final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_CREATE;
  using Screen::Screen;

  struct Params {};
  void create(const Params& params);
};

}  // namespace brisolt
