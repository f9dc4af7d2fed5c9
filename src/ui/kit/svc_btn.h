#pragma once

#include "core/component.h"

namespace brisolt {

class svcBtn final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
