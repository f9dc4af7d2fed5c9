#pragma once

#include <functional>

#include "core/state/table.h"
#include "engine/scene/group.h"

namespace brisolt {

class Game;

/// The buttons of the healing potions, one above the other. Its origin is the middle of its lower edge.
class HealingPopup final : public Group {
 public:
  struct Options {
    std::function<bool()> enabled;
    std::function<void(ItemId)> on_choice;
  };

  HealingPopup() = default;
  HealingPopup(Stage& stage, Game& game, const Options& options);

  /// The potion's picture, which is named after the potion.
  Handle<Image> button(ItemId item) const { return buttons_.of(item).picture; }
  /// Fills the potion's frame from the bottom up.
  void show_use(ItemId item, Millis time);

 private:
  struct Parts {
    Handle<Image> picture;
    Handle<Rect> fill;
  };

  /// Returns the top edge of the button, whose plate ends at `bottom`.
  double add_button(Game& game, ItemId item, double bottom, const Options& options);

  Table<ItemId, Parts> buttons_;
};

}  // namespace brisolt
