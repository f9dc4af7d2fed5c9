#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The gifts for reaching a level, and the card that shows them.
class svcGiftLevel final : public Component {
 public:
  using Component::Component;

  /// The gift of a level has this plus the level as its id.
  static constexpr int gift_id_base = 100;

  void get_gift(int id);
  /// Claims the gifts that were missed, one after another.
  void check_old_level();
  /// Ends the catching up, and drops the cards that wait to be shown.
  void cancel_timers();
  bool showed() const;

  /// The card, while it is up.
  Handle<Group> GR;
};

}  // namespace brisolt
