#pragma once

#include <optional>

#include "core/state/battle_report.h"

namespace brisolt {

/// A report, with the new figures that it gives the player's armies, by army id. Those hold only for a report that has
/// just been pushed: a stored or a linked one tells of the past.
struct NormalisedBattle {
  BattleReport report;
  Table<Id, double> load;
  Table<Id, Amount> wounded;
};

/// Makes one record of the server's several forms of a report, and gives nothing for a message that is none. `now` is
/// the device's clock, for a report without a time.
std::optional<NormalisedBattle> norm_battle(const Json& message, Seconds now);

/// The notice that a "lost_wounded" message stands for.
std::optional<BattleReport> lost_wounded_notice(const Json& message);

}  // namespace brisolt
