#pragma once

#include "core/component.h"

namespace brisolt {

class svcSlider final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
