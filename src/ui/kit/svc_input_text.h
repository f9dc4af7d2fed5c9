#pragma once

#include "core/component.h"

namespace brisolt {

class svcInputText final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
