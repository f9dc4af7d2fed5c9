/*
 * Folds the server's extra codes into the named states and sorts states into moving or in town.
 */
#include "core/state/army_state.h"

#include <algorithm>
#include <array>

namespace brisolt {

using enum ArmyState;

ArmyState meaning_of(ArmyState state) {
  // Switches on the plain integer, because codes such as 17 or -8 have no enumerator to name in a
  // case.
  switch (static_cast<int>(state)) {
    case -1:
    case 17:
    case 18:
    case 21:
    case 41: return IDLE;
    case -2: return WALK;
    case -8: return BATTLE;
    default: return state;
  }
}

bool is_tracking(ArmyState state) {
  constexpr std::array moving{WALK,
                              BACK_HOME,
                              ESCAPE,
                              MOVE_TO_ATTACK,
                              MOVE_TO_ATTACK_NPC_DYN,
                              MOVE_TO_ATTACK_CITY,
                              ATTACK_CITY,
                              MOVE_TO_GATHERING,
                              MOVE_TO_REINFORCE,
                              BATTLE2,
                              WAIT_WALK,
                              PATROL,
                              MOVE_TO_LAIR,
                              MOVE_TO_ATTACK_ARMY,
                              MOVE_TO_RALLY,
                              BACK_TO_LEADER,
                              GO_AWAY_FROM_LAIR};
  // The code is folded first, so -2 counts as WALK and gives true, while -8 becomes BATTLE, which
  // is not listed.
  return std::ranges::find(moving, meaning_of(state)) != moving.end();
}

// The raw state is enough here, as `meaning_of` folds no other code into these two.
bool is_in_town(ArmyState state) { return state == DEFENSE || state == FREEZE_IN_TOWN; }

}  // namespace brisolt
