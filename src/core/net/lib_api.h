#pragma once

#include "core/component.h"

namespace brisolt {

class libAPI final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
