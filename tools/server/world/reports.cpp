/*
 * Writes the reports that players get of fights, lair searches and lost wounded. keep fills in the
 * figures and stores the report, and its caller then pushes the news to the player. The push has
 * to follow, because it carries what keep produced: the stored JSON, or the id and the loads.
 */
#include "server/world/reports.h"

#include "server/players/holdings.h"
#include "server/world/armies.h"

namespace brisolt::server {
namespace {

// Completes result in place, so the caller can read the loads from it afterwards. The loop must
// run before to_json, or the stored content would lack the armies' figures.
const StoredReport& keep(Realm& realm, Player& player, BattleResult& result, Verdict verdict) {
  result.id = ++realm.world.last_report;
  result.date = realm.now();
  for (const FieldArmy* army : realm.world.armies_of(player.id)) {
    result.load[army->id] = load_percent(realm, *army);
    result.army_wound[army->id] = army->wounded.total();
  }
  return realm.world.add_report(player, StoredReport{.id = *result.id,
                                                     .type = static_cast<int>(result.typeaction),
                                                     .date = realm.now(),
                                                     .content = to_json(result),
                                                     .winner = verdict.winner,
                                                     .looser = verdict.looser,
                                                     .delivered = realm.online.contains(player.id)});
}

}  // namespace

void report_battle(Realm& realm, Player& player, std::string_view action, BattleResult result, Verdict verdict) {
  // A bot gets no report, and no items or experience either.
  if (player.is_bot()) return;
  const StoredReport& report = keep(realm, player, result, verdict);
  const auto data =
      JsonObject().set("result", report.content).set("winner", verdict.winner).set("looser", verdict.looser);
  realm.push(player.id, action, success().set("data", data).set("you_win", verdict.you_win));

  // An item listed twice adds two to the stock.
  for (const ItemId item : result.item) ++player.items.items[item];
  gain_experience(realm, player, result.exp);
  if (result.typeaction != ReportKind::mine) realm.push(player.id, "update_pwr");
}

void report_lair_loot(Realm& realm, const FieldArmy& army, BattleResult result) {
  const Id id = keep(realm, realm.world.owner_of(army), result, {.winner = army.id}).id;
  realm.push(army.owner, "lair_loot", JsonObject().set("load", result.load).set("msgId", id));
}

void report_lost_wounded(Realm& realm, Player& player, const UnitCounts& lost) {
  BattleResult result{.typeaction = ReportKind::lost_wounded, .lost = lost, .sum_wound = lost.total()};
  const StoredReport& report = keep(realm, player, result, {.looser = player.id});
  realm.push(player.id, "lost_wounded", JsonObject().set("result", report.content));
}

}  // namespace brisolt::server
