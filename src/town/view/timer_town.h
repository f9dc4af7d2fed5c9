#pragma once

#include <memory>
#include <optional>

#include "core/component.h"
#include "core/state/building.h"
#include "engine/scene/nodes_fwd.h"
#include "town/rules/building_drawing.h"
#include "town/view/work_timer.h"

namespace brisolt {

/// Gives buildings their progress bars, and has them read again when their work should have ended.
class timerTown final : public Component {
 public:
  using Component::Component;

  /// Draws into a group whose origin is the slot's centre. Null when no work runs or its end has passed.
  std::unique_ptr<WorkTimer> create_timer(const Building& building, const Handle<Group>& parent, Size slot_size,
                                          std::optional<SizeFraction> place);

 private:
  void read_again(const Building& building, const Handle<Group>& parent);

  Table<Id, Seconds> ends_asked_about_;  ///< By building.
};

}  // namespace brisolt
