#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The banner that sweeps by after a battle. A newer one replaces it at once.
class svcWinLose final : public Component {
 public:
  using Component::Component;

  void show(bool is_win);
  void hide();

  Handle<Group> GR;
};

}  // namespace brisolt
