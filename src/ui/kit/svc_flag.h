#pragma once

#include "core/component.h"

namespace brisolt {

class svcFlag final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
