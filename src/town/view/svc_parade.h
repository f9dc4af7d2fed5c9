#pragma once

#include "core/component.h"

namespace brisolt {

class svcParade final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
