#pragma once

#include "core/component.h"

namespace brisolt {

class svcTownBufs final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
