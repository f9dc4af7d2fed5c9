#pragma once

#include "core/component.h"

namespace brisolt {

class svcWorldArmy final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
