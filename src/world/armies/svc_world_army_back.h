#pragma once

#include <optional>
#include <vector>

#include "core/component.h"
#include "core/state/table.h"
#include "world/armies/army_icon.h"

namespace brisolt {

/// The older army panel: the same column of armies as `svcWorldArmy`, where every army with wounded has a strip of its
/// own and a pop-up of every healing item, and a heal shows as a bottle that flies to the army. The game never shows
/// it. Positions in the list count from 1.
class svcWorldArmyBACK final : public Component {
 public:
  using Component::Component;

  void show();
  void hide();
  void refresh();
  void select_army(int position);

  /// Does nothing while the panel is hidden, while a pop-up is open, or for an army without wounded.
  void show_wounded(int position = 1, bool no_anim = false);
  void hide_wounded(bool no_anim = false);
  void use_treatment(ItemId item, int position);

  /// Calls `event` once the bottle has landed, or at once when the pop-up no longer shows the item.
  void set_anim_bottle(ItemId item, Action event);
  void remove_anim_bottle();

  bool showed = false;
  InputLock order_click{session()};

  Handle<Group> GR;
  /// Per army, from the top.
  struct Drawn {
    ArmyIcon icon;
    Handle<Image> wounded;  ///< The button that opens its pop-up; only for an army with wounded.
    Handle<Image> hide;     ///< The one that closes it, at the same spot.
    Handle<Text> wounded_count;
  };
  std::vector<Drawn> GUI;
  Handle<Group> GR_WOUNDED;
  std::optional<int> wounded_of;  ///< The army whose pop-up is open.
  Handle<Group> ANIM_BOTTLE;

 private:
  void listen(const Handle<Image>& icon, int position);
  void count_down();
  void draw_wounded(Drawn& drawn, Amount count, double y);
  /// Returns its lower edge; `y` is its upper one.
  double add_item_button(ItemId item, double y, double strip_width, double strip_height);
  void choose(ItemId item);
  Size large_icon() const;

  bool asked_ = false;  ///< The selected army's portrait has asked for its army since the column was built.
  Table<ItemId, Handle<Image>> item_pictures_;
};

}  // namespace brisolt
