#pragma once

#include "core/component.h"

namespace brisolt {

/// The townsfolk who walk the streets.
class svcTownNPC final : public Component {
 public:
  using Component::Component;

  void new_();
  void remove();
};

}  // namespace brisolt
