#pragma once

#include "core/component.h"

namespace brisolt {

class svcTownPort final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
