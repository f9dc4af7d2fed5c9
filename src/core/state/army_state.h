#pragma once

namespace brisolt {

/// What an army, a rebel army or a caravan is doing. The server has further codes for some of these: compare
/// `meaning_of(state)` wherever IDLE, WALK or BATTLE is meant.
enum class ArmyState {
  WALK = 0,
  BATTLE = 2,
  BACK_HOME = 3,
  ESCAPE = 4,
  MOVE_TO_ATTACK = 5,
  DEFENSE = 6,  ///< At home.
  COLLECT_RSS = 7,
  MOVE_TO_ATTACK_NPC_DYN = 8,
  FREEZE_IN_TOWN = 9,
  IDLE = 10,
  MOVE_TO_ATTACK_CITY = 15,
  ATTACK_CITY = 16,
  IN_LAIR = 25,
  GATHERING = 40,
  MOVE_TO_GATHERING = 42,
  MOVE_TO_REINFORCE = 60,
  REINFORCE_CITY = 61,
  WILL_BE_DELETED = 99,
  BATTLE2 = 102,

  // Rebels only.
  WAIT_WALK = -3,
  PATROL = -10,
  MOVE_TO_LAIR = -11,
  MOVE_TO_ATTACK_ARMY = -12,
  GATHER_RALLY = -13,
  MOVE_TO_RALLY = -14,
  BACK_TO_LEADER = -15,
  GO_AWAY_FROM_LAIR = -16,
  REGEN = -30,
  DEATH = -40,
};

/// The named state that a code stands for. A code without a name stays as it is, equal to none of them.
ArmyState meaning_of(ArmyState state);
/// The moving states, in which the camera may follow.
bool is_tracking(ArmyState state);
bool is_in_town(ArmyState state);

}  // namespace brisolt
