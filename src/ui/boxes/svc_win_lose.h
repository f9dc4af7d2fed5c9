#pragma once

#include "core/component.h"

namespace brisolt {

class svcWinLose final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
