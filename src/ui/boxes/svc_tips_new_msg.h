#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class svcTipsNewMsg final : public Component {
 public:
  using Component::Component;

  void show(const std::string&);
};

}  // namespace brisolt
