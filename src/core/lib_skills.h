#pragma once

#include "core/component.h"

namespace brisolt {

class libSkills final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
