#pragma once

#include "core/component.h"

namespace brisolt {

class syncBuild final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
