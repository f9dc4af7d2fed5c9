#pragma once

#include "core/component.h"

namespace brisolt {

class svcArrowMap final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
