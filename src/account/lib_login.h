#pragma once

#include "core/component.h"

namespace brisolt {

class libLogin final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
