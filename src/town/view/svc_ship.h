#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The ship that comes and goes at the town's port.
class svcShip final : public Component {
 public:
  using Component::Component;

  /// Takes the town's `GR_GROUND`.
  void start(const Handle<Group>& group);
  void stop();

  bool stop_sound = false;
};

}  // namespace brisolt
