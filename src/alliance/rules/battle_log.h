#pragma once

#include <string>
#include <vector>

#include "core/state/table.h"
#include "engine/base/clock.h"

namespace brisolt {

/// One battle that the alliance fought.
struct AllianceBattle {
  Seconds date = 0;  ///< Server time.
  std::string ally;  ///< The alliance's side: "att" or "def".
  std::string win;   ///< The side that won.
  std::string att;   ///< The attacker's name.
  std::string def;   ///< The defender's.
  int type = 2;      ///< 1 for an attack on a castle.
  int x = 0;         ///< The cell: column and row.
  int y = 0;

  bool won() const { return ally == win; }
  /// Whether the attacker is on the alliance's side, and so drawn as a friend.
  bool attacked() const { return ally == "att"; }

  void fields(auto& field) {
    field("date", date);
    field("ally", ally);
    field("win", win);
    field("att", att);
    field("def", def);
    field("type", type);
    field("x", x);
    field("y", y);
  }
};

struct BattleLog {
  std::vector<AllianceBattle> events;
  UnknownFields unknown;

  void fields(auto& field) { field("events", events); }
};

/// Oldest first; battles of the same moment keep their order.
std::vector<AllianceBattle> oldest_first(std::vector<AllianceBattle> battles);

/// How long ago, in the log's own fixed words: English, or Persian for a right-to-left interface.
std::string battle_age(Seconds age, bool persian);

}  // namespace brisolt
