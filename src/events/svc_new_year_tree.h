#pragma once

#include "core/load_step.h"
#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

/// The New Year tree, which the player decorates.
class svcNewYearTree final : public Screen {
 public:
  static constexpr Scene key = Scene::NEW_YEAR_TREE;
  using Screen::Screen;

  void show();

  /// Gives a new tree its empty slots.
  void set_slots_server(const LoadStep& step = {});
  /// Hangs an event good that the player holds on the tree. True when it was hung.
  bool attach_item(ItemId id);
};

}  // namespace brisolt
