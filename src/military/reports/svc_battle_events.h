#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/battle_report.h"
#include "ui/kit/lazy_rows.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;

/// One of the two lists of reports, newest first: the battles between players, or the activity of the player's
/// armies against the computer, at mines and in lairs. Drawing a list reads its reports.
class svcBattleEvents final : public Window {
 public:
  static constexpr Scene key = Scene::BATTLE_EVENTS;
  struct Params {
    std::string type = "battles";  ///< Or "activity".
    std::string title;
  };
  using Window::Window;

  void show(const Params& params);
  /// Draws the list again, if it is shown.
  void refresh();

 private:
  /// The mail's counters follow what was read.
  void hide() override;
  std::vector<BattleReport>& reports() const;
  void draw_list();
  void draw_row(const Pane& row, const BattleReport& report);
  void ask_to_clear();

  // The rows, each in the pixels of a row 1016 wide.
  void draw_fight(const Pane& row, const BattleReport& report);
  void draw_mine(const Pane& row, const BattleReport& report);
  void draw_lair_loot(const Pane& row, const BattleReport& report);
  void draw_battle(const Pane& row, const BattleReport& report);
  void draw_lost_wounded(const Pane& row, const BattleReport& report);

  /// A figure in one of the four places of a row, which opens its popup when touched.
  void add_badge(const Pane& row, const std::string& icon, Amount value, bool red = false, Action on_touch = {});
  /// A small picture in the strip under the row's name, which opens its popup when touched. The strip is drawn once the
  /// row knows how many it holds.
  void add_extra(std::string picture, std::string caption = {}, Action on_touch = {});
  void draw_strip(const Pane& row);

  bool battles_shown_ = true;
  std::string title_;
  Handle<Group> list_area_;
  std::vector<BattleReport> shown_;  ///< Newest first, as drawn.
  std::unique_ptr<LazyRows> rows_;
  struct Extra {
    std::string picture;
    std::string caption;
    Action on_touch;
  };
  int badges_ = 0;             ///< In the current row.
  std::vector<Extra> extras_;  ///< Of the current row, not yet drawn.
};

}  // namespace brisolt
