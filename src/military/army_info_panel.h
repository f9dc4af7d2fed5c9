#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/army.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

class Button;
class ScrollView;

/// An army as the information windows hold it.
struct ArmyCard {
  Army army;
  std::string name;          ///< In a group.
  Amount total_wounded = 0;  ///< In a group.
  int select_formation = 0;  ///< Chosen on the formation tab.
  int formation() const { return army.formation.value_or(0); }
};

/// The information window of one army or of a gathered group: a panel with a header of totals, three tabs down its
/// side (personnel, backpack, formation) and the chosen tab's list. Every tab switch loads the armies again.
class ArmyInfoPanel : public Window {
 public:
  using Window::Window;

  enum class Tab { personnel, backpack, formation };
  /// Shows the tab's button as chosen and loads the armies again, which then draw it.
  void select_tab(Tab tab);
  /// Draws the chosen tab again from the armies last loaded.
  void refresh();

  /// While held, a tap beside the panel does not leave.
  InputLock skip{session()};

  // The tutorial points at these.
  struct {
    Handle<Image> main_background;
    Handle<Group> backpack;
  } GUI;

 protected:
  /// The veil, the panel and the tabs; `with_armies` adds the header's army count of a group.
  void build(bool with_armies);
  virtual void refresh_army_list() = 0;

  /// Writes the header for the chosen tab, before its list is drawn.
  virtual void write_header() = 0;
  virtual void draw_personnel(const Pane& list) = 0;
  virtual void draw_backpack(const Pane& list) = 0;
  /// Whether the player may change the formation of the army at that index.
  virtual bool can_choose(std::size_t index) const = 0;

  // The pieces that both windows draw a list from. Each gives the height it took.
  double unit_row(const Pane& list, double y, UnitId unit, Amount count, Amount wounded);
  double unit_card(const Pane& list, double y, bool right, UnitId unit, Amount count, Amount wounded);
  double load_bar(const Pane& list, double y, Amount load, Amount capacity);
  static constexpr double load_bar_height = 110;
  /// The load and the capacity of a bar that stands above the backpack's list, for a window that has one.
  virtual std::optional<std::pair<Amount, Amount>> pinned_load() const { return std::nullopt; }
  double backpack_rows(const Pane& list, double y, const Resources& back_pack);
  double formation_cards(const Pane& list, double y, std::size_t index);
  double army_stripe(const Pane& list, double y, const ArmyCard& card, const Action& dismiss);

  /// Each part left out is hidden, but the power, which then keeps what it showed.
  void set_header(std::optional<Amount> power, std::optional<std::string> units, std::optional<Amount> wounded);
  void loaded();

  std::vector<ArmyCard> army_list;
  Tab cur_tab = Tab::personnel;
  double list_width = 0;

 private:
  void step_below_the_power(const Pane& window, const Handle<Image>& crest) const;
  void draw_formation(const Pane& list);
  void select_formation(std::size_t index, int code);
  void apply();

  struct FormationRow {
    std::size_t index;
    int code;
    Handle<Group> fill;
  };
  struct {
    Handle<ScrollView> list;
    Handle<Group> no_scroll;
    Handle<Button> apply;
    Handle<ShadowedText> power;
    Handle<ShadowedText> units;
    Handle<Image> units_icon;
    Handle<ShadowedText> wounded;
    Handle<Image> wounded_icon;
    Handle<ShadowedText> armies;
    std::vector<std::pair<Tab, std::pair<Handle<Image>, Handle<Image>>>> tabs;
    std::vector<FormationRow> formations;
  } parts;
};

}  // namespace brisolt
