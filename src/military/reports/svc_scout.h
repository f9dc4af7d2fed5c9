#pragma once

#include "core/protocol/reply.h"
#include "core/screen.h"

namespace brisolt {

/// The player's scouts.
class svcScout final : public Screen {
 public:
  static constexpr Scene key = Scene::SCOUT;
  using Screen::Screen;

  struct Params {
    Reply response;  ///< To `get_scout_params`, as it came: the screen turns its timers into server times.
  };
  void show(const Params& params);
  /// Fetches the scouts again and redraws the selected one.
  void sync_server_data();
};

}  // namespace brisolt
