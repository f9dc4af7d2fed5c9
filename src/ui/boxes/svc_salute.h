#pragma once

#include "core/component.h"

namespace brisolt {

class svcSalute final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
