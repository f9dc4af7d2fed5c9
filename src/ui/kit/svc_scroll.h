#pragma once

#include "core/component.h"

namespace brisolt {

class svcScroll final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
