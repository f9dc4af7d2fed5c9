#pragma once

#include "core/component.h"

namespace brisolt {

class svcWorldMenu final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
