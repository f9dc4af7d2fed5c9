#pragma once

#include "core/component.h"

namespace brisolt {

class svcWorldDraw final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
