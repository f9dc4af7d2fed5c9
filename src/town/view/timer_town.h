#pragma once

#include "core/component.h"

namespace brisolt {

class timerTown final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
