#pragma once

#include "core/component.h"

namespace brisolt {

/// Watches the buildings' timers while the town, whose progress bars do that, is closed.
class syncBuild final : public Component {
 public:
  using Component::Component;

  void start_sync();
  void stop_sync();

 private:
  void update();
};

}  // namespace brisolt
