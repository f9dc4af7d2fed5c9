#pragma once

#include "core/component.h"

namespace brisolt {

class TownTutorial final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
