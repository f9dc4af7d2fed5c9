#pragma once

#include "core/component.h"

namespace brisolt {

class libSecret final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
