#pragma once

#include "core/screen.h"

namespace brisolt {

/// The drop board, where bottles are poured into three columns.
class svcEventDrop final : public Screen {
 public:
  static constexpr Scene key = Scene::EVENT_DROP;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
