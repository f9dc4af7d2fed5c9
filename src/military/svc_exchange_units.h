#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/army_state.h"
#include "core/state/table.h"
#include "engine/time/timer.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

class ScrollView;

/// A unit dragged from one list of the transfer window onto the other.
struct UnitTransfer {
  struct Side {
    std::string type;  ///< "parade", "army1", "army2" or "army3".
    Amount count = 0;  ///< Of the unit on that side.
  };
  UnitId id = 0;
  Side from;
  Side to;
  std::string icon;
  std::string name;
  int army = 1;  ///< The number of the army of the chosen tab.
};

/// Moves units between the parade ground, which is the garrison, and the player's three armies: a unit's icon is held
/// for a moment and dragged onto the other list. An army takes or gives units only while it stands in the town.
class svcExchangeUnits final : public Window {
 public:
  static constexpr Scene key = Scene::EXCHANGE_UNITS;
  using Window::Window;

  /// Fetches the armies. After a failure it shows a toast and does not call back.
  void init(const Action& on_complete);
  void show();
  /// Redraws the army's side with that state. A state for another army than that of the chosen tab is left alone.
  void update_army(ArmyState state, std::optional<Id> army = {});
  /// Redraws the parade's side.
  void update_unit();
  /// Chooses the tab and asks for its army's state.
  void check_tab(const std::string& tab, bool quiet = false);

  /// The army of the chosen tab, from 1.
  int tab_army() const { return select_tab.back() - '0'; }
  /// Whether the chosen tab's army is known to stand in the town.
  bool army_home() const { return home_; }
  /// The most units that one army may hold, and those in the chosen one.
  Amount capacity() const { return capacity_; }
  Amount army_load() const;

  std::string select_tab = "army1";
  UnitTransfer params;

  // The tutorial points at these.
  struct {
    Handle<Image> form;
    Handle<Group> capt_toolbar;
    Handle<Image> close;
    /// The first card of the parade's list, whatever unit it shows; none while the parade is empty.
    Handle<Image> first_on_parade;
  } GUI;

 private:
  struct Icon {
    UnitId unit = 0;
    std::string from;  ///< "parade" or "army" and its number.
    Amount count = 0;
    Handle<Image> picture;
  };

  void hide() override;
  /// The back key leaves even while the tutorial keeps the window from being left by its controls.
  void back_key() override { close(); }
  /// A share of the screen's height, in the panel's own units.
  double screen_share(double share) const;
  void draw_tabs(const Pane& window);
  void draw_bar(const Pane& window);
  void draw_list(const Handle<ScrollView>& view, const UnitCounts& units, const std::string& from, double extra);
  void refresh();
  void transfer(const Icon& icon, const Touch& touch);
  void start_drag(const Icon& icon, const Touch& touch);
  void reset_scroll();
  bool dropped_on_zone() const;

  UnitCounts parade;
  Table<int, UnitCounts> army;
  Amount capacity_ = 0;
  bool home_ = false;
  Pane window_;

  struct Drag {
    Icon icon;
    Point ghost_start;
    Handle<Image> ghost;
    Handle<Group> zone;
  };
  std::optional<Drag> drag_;
  Timer hold_;

  struct {
    Handle<ScrollView> parade;
    Handle<ScrollView> army;
    std::vector<std::pair<std::string, std::pair<Handle<Image>, Handle<Image>>>> tabs;
    Handle<ShadowedText> cnt_army;
    Handle<ShadowedText> dev;
    Handle<ShadowedText> total_army;
    Handle<Image> bar;
  } parts;
};

}  // namespace brisolt
