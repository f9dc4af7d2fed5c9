#pragma once

#include "core/component.h"

namespace brisolt {

class svcSound final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
