#pragma once

#include "core/component.h"
#include "core/load_step.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The tutorial's progress, one digit for each chapter, and the overlay that its steps draw into.
class TutorialCore final : public Component {
 public:
  using Component::Component;

  /// The digit of a finished chapter.
  static constexpr int done = 9;

  /// Fetches the progress, and decides `new_user` afresh.
  void _set_tutorial(const LoadStep& step = {});
  /// The digit at a position, counted from 1; 0 where there is none.
  int get_bit(int position) const;
  /// Saves the player's file, and with `push` tells the server too.
  void set_bit(int position, int value, bool push = false);
  void set_string_to_server();

  /// Whether the server held no progress for this account.
  bool new_user = false;
  /// The overlay and the skip button, while they are up.
  Handle<Group> GR;
  Handle<Group> GR_BTN;
};

}  // namespace brisolt
