/*
 * Adds no members to Component; only its constructors are inherited.
 */
#pragma once

#include "core/component.h"

namespace brisolt {

class libExitGame final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
