/*
 * Takes over the constructors of Component and adds nothing else.
 */
#pragma once

#include "core/component.h"

namespace brisolt {

class libAddLoad final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
