#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class libGPGS final : public Component {
 public:
  using Component::Component;

  void logout();
};

}  // namespace brisolt
