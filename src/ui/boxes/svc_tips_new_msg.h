#pragma once

#include "core/component.h"

namespace brisolt {

class svcTipsNewMsg final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
