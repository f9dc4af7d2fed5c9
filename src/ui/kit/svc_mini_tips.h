#pragma once

#include "core/component.h"

namespace brisolt {

class svcMiniTips final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
