#pragma once

#include "core/component.h"

namespace brisolt {

class libLogs final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
