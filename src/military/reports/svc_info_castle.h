#pragma once

#include "core/screen.h"
#include "military/reports/rules/castle_intelligence.h"

namespace brisolt {

/// What is known of another player's castle, and the sorties against it.
class svcInfo_castle final : public Screen {
 public:
  static constexpr Scene key = Scene::INFO_CASTLE;
  using Screen::Screen;

  using Params = CastleIntelligence;
  void show(const Params& params);
  /// Shows newer intelligence.
  void refresh(const CastleIntelligence& intelligence);
  /// Explores the castle again.
  void refresh_data();
};

}  // namespace brisolt
