#pragma once

#include "core/component.h"

namespace brisolt {

class libPlayer final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
