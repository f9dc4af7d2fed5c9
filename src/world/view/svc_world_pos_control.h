#pragma once

#include "core/component.h"

namespace brisolt {

class svcWorldPosControl final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
