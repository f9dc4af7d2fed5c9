#pragma once

#include "core/component.h"

namespace brisolt {

class svcNewChat final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
