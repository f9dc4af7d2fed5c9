#pragma once

#include "core/component.h"

namespace brisolt {

class svcDecorFr final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
