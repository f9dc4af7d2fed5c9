#pragma once

#include "core/component.h"

namespace brisolt {

class svcTownNPC final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
