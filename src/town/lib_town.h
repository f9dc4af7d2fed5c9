#pragma once

#include "core/component.h"

namespace brisolt {

class libTown final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
