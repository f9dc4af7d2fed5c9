#pragma once

#include "core/screen.h"

namespace brisolt {

/// The list of the player's bookmarks.
class svcMapMark final : public Screen {
 public:
  static constexpr Scene key = Scene::MAP_MARK;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
