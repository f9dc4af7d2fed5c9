#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The squads on the parade ground.
class svcParade final : public Component {
 public:
  using Component::Component;

  /// Takes the town's `GR_GROUND`.
  void show(const Handle<Group>& group);
  void hide();
};

}  // namespace brisolt
