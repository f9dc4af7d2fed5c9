#pragma once

#include "core/component.h"

namespace brisolt {

class svcInfoPurch final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
