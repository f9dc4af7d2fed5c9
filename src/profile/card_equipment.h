#pragma once

#include "core/component.h"
#include "core/state/items.h"
#include "ui/kit/pane.h"

namespace brisolt {

class Window;

/// The eight equipment slots of a player card. On every card a tap tells what a slot holds; on the own card a worn slot
/// offers to take the thing off or exchange it, and an empty one lists the things that fit.
class CardEquipment final : public Component {
 public:
  CardEquipment(Game& owner, const Window& card) : Component(owner), card_(card) {}

  /// Draws the slots anew into the `hero` tab.
  void draw(const Pane& hero, const Things& things, bool own);
  /// The list of things for a slot, over the card.
  void open_list(int slot);

 private:
  void tap(int slot);
  void take_off(int slot);
  void put_on(int slot, ThingId thing);
  void changed(const struct Reply& reply);
  std::string caption(ThingId thing) const;
  std::string bonus_line(ThingId thing) const;
  void close_list();

  const Window& card_;
  Pane hero_;
  Things things_;
  bool own_ = false;
  Handle<Group> slots_;
  Handle<Group> small_buttons_;
  Handle<Group> list_;
  Handle<Image> choice_;  ///< The button of the row chosen in the list.
};

}  // namespace brisolt
