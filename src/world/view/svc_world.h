#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

class svcWorld final : public Screen {
 public:
  static constexpr Scene key = Scene::WORLD;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  struct Teleport {
    double x = 0;
    double y = 0;
    bool is_segment = false;
    bool is_refresh = false;
    bool is_save = false;
  };
  using Screen::Screen;

  void show(const Params& params);
  void refresh_map();
  void teleport(const Teleport&);
  void stop_tracking();
};

}  // namespace brisolt
