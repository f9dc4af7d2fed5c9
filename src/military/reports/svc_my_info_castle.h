#pragma once

#include "core/screen.h"
#include "military/reports/rules/castle_intelligence.h"

namespace brisolt {

/// The power and the wealth of the player's own castle.
class svcMy_info_castle final : public Screen {
 public:
  static constexpr Scene key = Scene::MY_INFO_CASTLE;
  using Screen::Screen;

  using Params = CastleIntelligence;
  void show(const Params& params);
};

}  // namespace brisolt
