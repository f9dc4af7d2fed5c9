#pragma once

#include "core/component.h"

namespace brisolt {

class libWorldTick final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
