#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class svcWorldArmy final : public Component {
 public:
  using Component::Component;

  void show();
  void hide();
};

}  // namespace brisolt
