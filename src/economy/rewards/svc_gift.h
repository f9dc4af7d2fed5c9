#pragma once

#include "core/component.h"

namespace brisolt {

class svcGift final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
