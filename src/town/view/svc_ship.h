#pragma once

#include "core/component.h"

namespace brisolt {

class svcShip final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
