#pragma once

#include "core/component.h"

namespace brisolt {

class ChestTutorial final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
