#pragma once

#include "core/component.h"

namespace brisolt {

class svcUI final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
