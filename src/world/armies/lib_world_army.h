#pragma once

#include "core/component.h"

namespace brisolt {

class libWorldArmy final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
