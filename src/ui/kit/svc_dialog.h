#pragma once

#include "core/component.h"

namespace brisolt {

class svcDialog final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
