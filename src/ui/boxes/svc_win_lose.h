#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class svcWinLose final : public Component {
 public:
  using Component::Component;

  void show(bool);
};

}  // namespace brisolt
