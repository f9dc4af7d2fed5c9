#pragma once

#include "core/component.h"

namespace brisolt {

class svcInputText final : public Component {
 public:
  using Component::Component;

  /// Whether a field is open.
  bool showed() const;
  /// Closes the open field, keeping its text. Harmless when none is open.
  void hide_input();
};

}  // namespace brisolt
