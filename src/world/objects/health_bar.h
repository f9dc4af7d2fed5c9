#pragma once

#include <optional>

#include "core/state/record.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The bar over a boss. A change of health rises from it as a number, unless one is rising already.
class HealthBar {
 public:
  explicit HealthBar(const Handle<Group>& parent);

  /// Without a full health the bar is empty.
  void show(Amount health, Amount max_health);

 private:
  void show_change(Amount change);

  Handle<Group> gr_;
  Handle<Rect> bar_;
  Handle<> delta_;
  std::optional<Amount> health_;
};

}  // namespace brisolt
