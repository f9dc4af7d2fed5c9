#pragma once

#include <string>
#include "core/screen.h"

namespace brisolt {

/// The choice of a building for an empty slot.
class svcCreateBuild final : public Screen {
 public:
  static constexpr Scene key = Scene::CREATE_BUILD;
  struct Row {
    int type = 0;
    std::string name;
    int slot = 0;
  };
  using Screen::Screen;

  void show_wnd(const int& slot);
  /// Asks whether to build that kind on the row's slot. It needs no opening.
  void show_buy(const Row& row);
};

}  // namespace brisolt
