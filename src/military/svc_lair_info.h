#pragma once

#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// Tells of a lair.
class svcLairInfo final : public Screen {
 public:
  static constexpr Scene key = Scene::LAIR_INFO;
  using Screen::Screen;

  struct Params {
    Id id = 0;
    int level = 1;
  };
  void show(const Params& params);
};

}  // namespace brisolt
