/*
 * Declares a component that adds no state or behaviour to its base.
 */
#pragma once

#include "core/component.h"

namespace brisolt {

class libWorld final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
