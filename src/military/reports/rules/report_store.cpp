/*
 * Files fetched reports under battles or activity, turns away those it recognises as already
 * stored, and bounds both lists. store_fetched takes the shelf from shelf_of_fetched, which leaves
 * the comparison of battles to is_stored_battle, then marks the report unread, appends it and
 * trims. The lists belong to the caller, and nothing here saves them.
 */
#include "military/reports/rules/report_store.h"

#include <algorithm>
#include <cstdlib>

#include "core/helpers/collections.h"

namespace brisolt {
namespace {

bool has_skin(const BattleResult& result) { return result.skin || !result.raid.skin.empty(); }

bool is_lost_wounded(const BattleReport& report) {
  return report.type == ReportKind::lost_wounded || report.result.typeaction == ReportKind::lost_wounded;
}

bool same_sides(const BattleReport& a, const BattleReport& b) {
  return a.result.nik == b.result.nik && a.result.nik_b == b.result.nik_b;
}

}  // namespace

void keep_newest(BattleList& list) {
  castrator(list.battles, most_kept_reports);
  castrator(list.activity, most_kept_reports);
}

bool is_player_battle(const BattleResult& result) { return has_skin(result) && !result.kind; }

bool is_misfiled_fight(const BattleResult& result) { return result.kind && !has_skin(result); }

bool mine_has_yield(const BattleResult& result) {
  return std::ranges::any_of(result.resources, [](const auto& entry) { return entry.second > 0; });
}

bool is_attacker(const BattleResult& result, const std::string& nick_name) { return result.nik == nick_name; }

bool is_stored_battle(const BattleList& list, const BattleReport& report) {
  if (is_player_battle(report.result)) {
    // Names must match in the same order, and times may differ by 1 at most: 1000 and 1001 are one
    // battle, 1000 and 1002 are two.
    return std::ranges::any_of(list.battles, [&](const BattleReport& stored) {
      return is_player_battle(stored.result) && same_sides(stored, report) && std::abs(stored.time - report.time) <= 1;
    });
  }
  if (is_lost_wounded(report)) {
    return std::ranges::any_of(list.battles, [&](const BattleReport& stored) { return stored.id == report.id; });
  }
  return false;
}

Shelf shelf_of_fetched(const BattleList& list, const BattleReport& report) {
  switch (report.result.typeaction) {
    // These two kinds are not compared with the stored reports, so they never give `none`.
    case ReportKind::raid_boss:
    case ReportKind::lair_loot: return Shelf::activity;
    case ReportKind::npc_fight:
    case ReportKind::mine: {
      // A report without an id never counts as known, so it is stored each time.
      const bool known = report.id && std::ranges::any_of(list.activity, [&](const BattleReport& stored) {
                           return stored.id == report.id;
                         });
      return known ? Shelf::none : Shelf::activity;
    }
    default: return is_stored_battle(list, report) ? Shelf::none : Shelf::battles;
  }
}

Shelf store_fetched(BattleList& list, BattleReport report) {
  // The shelf is chosen before the report is appended: afterwards the report would find itself in
  // the list and count as a duplicate.
  const Shelf shelf = shelf_of_fetched(list, report);
  report.not_read = true;
  if (report.result.typeaction == ReportKind::raid_boss || report.result.typeaction == ReportKind::lair_loot) {
    report.winner = stored_side;
  }
  if (shelf == Shelf::activity) {
    list.activity.push_back(std::move(report));
  } else if (shelf == Shelf::battles) {
    list.battles.push_back(std::move(report));
  }
  keep_newest(list);
  return shelf;
}

int count_unread(const std::vector<BattleReport>& reports) {
  return static_cast<int>(std::ranges::count(reports, true, &BattleReport::not_read));
}

}  // namespace brisolt
