#pragma once

#include "core/screen.h"

namespace brisolt {

/// The lock-picking game that opens a chest.
class svcChestBreak final : public Screen {
 public:
  static constexpr Scene key = Scene::CHEST_BREAK;
  using Screen::Screen;

  /// Opens the game on the chest with that item id.
  void create(const int& id);
};

}  // namespace brisolt
