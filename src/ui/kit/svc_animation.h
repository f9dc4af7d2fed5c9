#pragma once

#include "core/component.h"

namespace brisolt {

class svcAnimation final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
