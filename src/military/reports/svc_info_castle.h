#pragma once

#include <string>

#include "core/net/merged_refresh.h"
#include "military/reports/castle_panel.h"

namespace brisolt {

/// What is known of another player's castle, and the sorties of the player's scouts against it.
class svcInfo_castle final : public CastlePanel {
 public:
  static constexpr Scene key = Scene::INFO_CASTLE;
  using CastlePanel::CastlePanel;

  using Params = CastleIntelligence;
  void show(const Params& params);
  /// Draws the sorties again from newer intelligence of the same castle; the figures stay as they were.
  void refresh(const CastleIntelligence& intelligence);
  /// Explores the castle again, and refreshes the panel with what is found while it is open. The ticket is kept until
  /// the answer has been dealt with.
  void refresh_data(MergedRefresh::Ticket ticket = {});

 private:
  void draw_sorties();
  void send(const std::string& order);

  CastleIntelligence shown_;
  Id selected_ = 0;  ///< The scout that a sortie sends; 0 for none.
  Pane panel_;
  Handle<Group> sorties_;
};

}  // namespace brisolt
