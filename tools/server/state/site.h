#pragma once

#include "core/state/record.h"

namespace brisolt::server {

/// The numbers are the map's type codes.
enum class SiteType {
  monster = 10,
  rebels = 16,
  mine = 20,
  big_mine = 30,
  lair = 40,
  tower = 50,
  ruin = 60,
  fort = 70,
  caravan = 80,
};

/// Anything on the map that is neither a castle nor a player's army.
struct Site {
  Id id = 0;  ///< Below 0 for a monster.
  SiteType type = SiteType::monster;
  int kind = 0;  ///< Of the mine, or else of the creatures that hold the place.
  int level = 1;
  Point position;  ///< Rebels and caravans go round it.

  Amount spent = 0;        ///< A boss's lost health; what has been taken from a mine.
  Millis rests_until = 0;  ///< It is beaten or exhausted, and cannot be attacked before.
  Id holder = 0;           ///< The player who has taken a fort, a tower or a big mine.
  Id guarded = 0;          ///< A tower's big mine.
  Id pupil = 0;            ///< The only player who sees this opponent of the tutorial.

  void fields(auto& field) {
    field("id", id);
    field("type", type);
    field("kind", kind);
    field("level", level);
    field("position", position);
    field("spent", spent);
    field("rests_until", rests_until);
    field("holder", holder);
    field("guarded", guarded);
    field("pupil", pupil);
  }
};

}  // namespace brisolt::server
