#pragma once

#include "core/component.h"

namespace brisolt {

class libWorldGarbage final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
