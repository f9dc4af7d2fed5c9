#pragma once

#include <array>
#include <string>
#include <vector>

#include "profile/rules/leaderboard.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The four leaderboards: players by damage and by power, alliances by power, players by castle level. Each tab fetches
/// its list when it is picked; leaving brings the own card back.
class svcRaitingPlayer final : public Window {
 public:
  static constexpr Scene key = Scene::PLAYER_RAITING;
  using Window::Window;

  struct Params {
    Action enter;  ///< When the screen is built, before the first list has come.
    Action exit;   ///< As soon as leaving starts.
  };
  void show(const Params& params);

  RaitingTab current() const { return cur_tab; }

 private:
  void leave() override;

  void draw_tabs();
  void select_tab(RaitingTab tab);
  void refresh();
  void draw_row(const Pane& row, const LeaderboardRow& entry, int rank) const;

  Params params_;
  Pane body_;
  RaitingTab cur_tab = RaitingTab::players;
  std::array<std::vector<LeaderboardRow>, raiting_tabs.size()> offer_list;
  Handle<ScrollView> list_;
  Handle<Rect> panel_;

  struct TabLook {
    Handle<Image> on;
    Handle<Image> off;
    Handle<ShadowedText> label;
  };
  std::array<TabLook, raiting_tabs.size()> tabs_;
};

}  // namespace brisolt
