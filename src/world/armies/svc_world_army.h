#pragma once

#include <vector>

#include "core/component.h"
#include "core/state/table.h"
#include "world/armies/army_icon.h"

namespace brisolt {

class HealingPopup;

/// The column of the player's armies at the right edge, over the town and the map alike, with the selected army's
/// wounded and the potions that heal them. Positions in the list count from 1.
class svcWorldArmy final : public Component {
 public:
  using Component::Component;

  void show();
  void hide();
  /// Rebuilds the column from the records.
  void refresh();
  void select_army(int position);
  /// Does nothing for an army that is not in the list.
  void select_by_id(Id army);

  void show_wounded(bool no_anim = false);
  /// Harmless when the pop-up is closed.
  void hide_wounded(bool no_anim = false);
  void use_treatment(ItemId item, int position);

  bool showed = false;
  /// The tutorial's lock on the armies and the potions.
  InputLock order_click{session()};

  Handle<Group> GR;
  struct {
    std::vector<ArmyIcon> armies;
    Handle<Image> wounded;
    Handle<Text> wounded_count;
  } GUI;
  Handle<HealingPopup> GR_WOUNDED;

 private:
  bool is_free() const { return order_click.free() && healing_.free(); }
  void listen(const Handle<Image>& icon, int position);
  void count_down();
  void draw_wounded(Amount count, Size large_icon);
  void refresh_wounded();
  void choose_potion(ItemId item);
  void count_healed(Id army, ItemId item, Amount left, InputLock::Token busy);

  InputLock healing_{session()};  ///< Held while a heal runs.
  bool popup_open_ = false;       ///< False already while it slides away.
};

}  // namespace brisolt
