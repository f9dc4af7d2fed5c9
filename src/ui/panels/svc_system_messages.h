#pragma once

#include "core/component.h"

namespace brisolt {

class svcSystemMessages final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
