#pragma once

#include <array>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The ship that comes and goes at the town's port.
class svcShip final : public Component {
 public:
  using Component::Component;

  /// Takes the town's `GR_GROUND`. The ship begins at the quay, also when it was under way.
  void start(const Handle<Group>& group);
  void stop();

  /// For screens that cover the town. It outlasts `stop` and `start`.
  bool stop_sound = false;

 private:
  enum Phase { stay, out, in };

  void enter(Phase phase);
  void sail(Phase phase);
  void play(const std::string& file) const;

  Handle<Group> GR;                        ///< Owns the ship's waits too.
  std::array<Handle<Image>, 3> pictures_;  ///< By phase.
};

}  // namespace brisolt
