#pragma once

#include "core/component.h"

namespace brisolt {

class libAvatarManager final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
