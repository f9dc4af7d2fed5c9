#pragma once

#include "core/component.h"

namespace brisolt {

/// Takes off the map what the latest push no longer carries.
class libWorldGarbage final : public Component {
 public:
  using Component::Component;

  void clear_old_objects();
};

}  // namespace brisolt
