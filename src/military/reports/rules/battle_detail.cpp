/*
 * Answers three questions about a battle report: under which id others can fetch it, how many
 * troops a side had, and whether the attacker was too weak to see the defence.
 */
#include "military/reports/rules/battle_detail.h"

namespace brisolt {
namespace {

constexpr Amount spy_ratio = 20;
constexpr Amount wounded_share = 4;

}  // namespace

Id report_link_id(const BattleReport& report, const std::vector<BattleReport>& stored) {
  if (report.result.id.value_or(0) != 0) return *report.result.id;
  if (report.id.value_or(0) != 0) return *report.id;
  if (!report.date) return 0;
  Id id = 0;
  for (const BattleReport& other : stored) {
    // The loop does not stop at a match, so of several battles with this date the last with an id
    // other than 0 wins.
    if (other.date == report.date && other.id.value_or(0) != 0) id = *other.id;
  }
  return id;
}

std::string report_link(Id id) { return std::string(report_link_prefix) + std::to_string(id); }

UnitCounts troops_of(const std::optional<UnitCounts>& total, const UnitCounts& wounded) {
  if (total) return *total;
  UnitCounts troops;
  for (const auto& [unit, count] : wounded) troops[unit] = count * wounded_share;
  return troops;
}

bool is_spy_view(const UnitCounts& attackers, const UnitCounts& defenders) {
  const Amount defence = defenders.total();
  // With 10 attackers, 200 defenders give false and 201 give true.
  return defence > 0 && defence > spy_ratio * attackers.total();
}

}  // namespace brisolt
