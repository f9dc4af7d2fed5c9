#pragma once

#include "military/reports/castle_panel.h"

namespace brisolt {

/// The power and the wealth of the player's own castle.
class svcMy_info_castle final : public CastlePanel {
 public:
  static constexpr Scene key = Scene::MY_INFO_CASTLE;
  using CastlePanel::CastlePanel;

  using Params = CastleIntelligence;
  void show(const Params& params);
};

}  // namespace brisolt
