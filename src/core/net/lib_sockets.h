#pragma once

#include "core/component.h"

namespace brisolt {

class libSockets final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
