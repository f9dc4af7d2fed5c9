#pragma once

#include "core/screen.h"

namespace brisolt {

/// The shop that takes rubies.
class svcStore final : public Screen {
 public:
  static constexpr Scene key = Scene::STORE;
  using Screen::Screen;

  enum class Tab { gold, items, things, artefacts };

  void show();
  /// Switches the open shop to a tab.
  void sel_tab(Tab tab);

  /// The tab that it opens on.
  Tab active_tab = Tab::gold;
};

}  // namespace brisolt
