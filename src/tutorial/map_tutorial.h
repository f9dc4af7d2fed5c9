#pragma once

#include "core/component.h"

namespace brisolt {

/// The tutorial's chapter on the world map.
class MapTutorial final : public Component {
 public:
  using Component::Component;

  /// Runs the step that is due, if any.
  void check_events();
};

}  // namespace brisolt
