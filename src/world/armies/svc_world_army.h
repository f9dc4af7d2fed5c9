#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class svcWorldArmy final : public Component {
 public:
  using Component::Component;

  void show();
  void hide();
  /// `position` counts from 1.
  void select_army(int position);
  /// Closes the healing pop-up, if it is open.
  void hide_wounded();
};

}  // namespace brisolt
