#pragma once

#include <optional>

#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// A player's card.
class svcPlayer final : public Screen {
 public:
  static constexpr Scene key = Scene::PLAYER;
  using Screen::Screen;

  /// Fetches a card and shows it: without an id, the player's own. After a failure it does not call back.
  void get_scene(std::optional<Id> id = {}, const Action& onComplete = {});
  /// Loads the skills record again, for the free points that the card shows.
  void refresh_free();
};

}  // namespace brisolt
