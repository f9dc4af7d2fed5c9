#pragma once

#include "core/component.h"

namespace brisolt {

class libFiles final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
