/*
 * Derives from Component, reuses its constructors and holds no state.
 */
#pragma once

#include "core/component.h"

namespace brisolt {

class libNavigation final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
