#pragma once

#include "core/component.h"

namespace brisolt {

/// The message check that the game carries for a later message box. Nothing calls it yet, and it does nothing.
class svcMsgStub final : public Component {
 public:
  using Component::Component;

  void check() {}
};

}  // namespace brisolt
