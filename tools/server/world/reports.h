#pragma once

#include <string_view>

#include "core/state/battle_report.h"
#include "server/realm.h"

namespace brisolt::server {

struct Verdict {
  Id winner = 0;
  Id looser = 0;
  bool you_win = false;
};

// Each keeps a report and tells the player of it. One who is away finds it at the next sign-in.

/// Also grants the result's experience and items, and adds the figures of the player's armies to it.
void report_battle(Realm& realm, Player& player, std::string_view action, BattleResult result, Verdict verdict);
void report_lair_loot(Realm& realm, const FieldArmy& army, BattleResult result);
void report_lost_wounded(Realm& realm, Player& player, const UnitCounts& lost);

}  // namespace brisolt::server
