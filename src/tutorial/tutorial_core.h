#pragma once

#include "core/component.h"

namespace brisolt {

class TutorialCore final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
