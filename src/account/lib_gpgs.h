#pragma once

#include "core/component.h"

namespace brisolt {

class libGPGS final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
