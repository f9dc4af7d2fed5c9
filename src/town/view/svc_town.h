#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

class svcTown final : public Screen {
 public:
  static constexpr Scene key = Scene::TOWN;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  struct Teleport {
    int id = 0;  ///< The slot.
    Millis time = 0;
    Action event;
  };
  using Screen::Screen;

  void show(const Params& params);
  void select_slot(int);
  void teleport_town(const Teleport&);
};

}  // namespace brisolt
