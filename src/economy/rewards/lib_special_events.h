#pragma once

#include "core/component.h"

namespace brisolt {

class libSpecialEvents final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
