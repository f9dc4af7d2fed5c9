#pragma once

#include "core/component.h"

namespace brisolt {

class svcGiftLevel final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
