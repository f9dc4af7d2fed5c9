#pragma once

#include "core/component.h"

namespace brisolt {

class MapTutorial final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
