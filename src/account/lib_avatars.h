#pragma once

#include "core/component.h"

namespace brisolt {

class libAvatars final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
