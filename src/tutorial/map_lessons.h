#pragma once

#include "tutorial/tutorial_core.h"

namespace brisolt {

/// The positions of the map's two chapters in the tutorial's progress.
inline constexpr int monster_lesson = 30;
inline constexpr int army_lesson = 31;

/// The steps of the army lesson that a tap on the army's ring leads to.
inline constexpr int army_screen_opened = 2;
inline constexpr int army_sent_home = 8;

/// What the player is to do with an army on the map. A pointer shows it, first on the army and then on its ring.
enum class ArmyHint { none, open_its_screen, send_it_home };

inline ArmyHint army_hint(const TutorialCore& tutorial) {
  if (tutorial.get_bit(monster_lesson) < TutorialCore::done) return ArmyHint::none;
  switch (tutorial.get_bit(army_lesson)) {
    case 0:
    case 1: return ArmyHint::open_its_screen;
    case 6:
    case 7: return ArmyHint::send_it_home;
    default: return ArmyHint::none;
  }
}

}  // namespace brisolt
