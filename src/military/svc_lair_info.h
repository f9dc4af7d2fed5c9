#pragma once

#include "core/screen.h"
#include "core/state/record.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Reply;

/// What a lair may give, or what it holds while the player's army searches it, as the server tells.
class svcLairInfo final : public Window {
 public:
  static constexpr Scene key = Scene::LAIR_INFO;
  using Window::Window;

  struct Params {
    Id id = 0;
    int level = 1;
  };
  /// Asks the server, and draws when the answer comes.
  void show(const Params& params);

 private:
  void refresh(const Reply& info_lair);
};

}  // namespace brisolt
