/*
 * Lets one army at a time dig in a mine. `start_mining` works out how long the full yield takes
 * and sets that as the army's end time; `stop_mining` settles the elapsed part, whether the time
 * ran out or something interrupted it. The mine is charged only at that point.
 */
#include "server/world/mining.h"

#include <algorithm>
#include <cmath>

#include "server/players/holdings.h"
#include "server/world/armies.h"
#include "server/world/reports.h"

namespace brisolt::server {
namespace {

constexpr double yield_per_second = 30;  ///< For each level of the mine.

Amount full_yield(const Realm& realm, const FieldArmy& army, const Site& mine) {
  return std::min(free_room(realm, army), mine_stock(mine));
}

}  // namespace

FieldArmy* miner_of(Realm& realm, Id mine) {
  const auto miners = realm.world.armies_at(mine, ArmyState::COLLECT_RSS);
  return miners.empty() ? nullptr : miners.front();
}

bool start_mining(Realm& realm, FieldArmy& army, const Site& mine) {
  const Amount yield = full_yield(realm, army, mine);
  if (yield <= 0 || is_resting(mine, realm.now()) || miner_of(realm, mine.id)) return false;
  const double rate = yield_per_second * mine.level * bonus_factor(realm, realm.world.owner_of(army), "worldMining");
  // Rounded up to whole seconds: 10,000 at level 2 without a bonus is dug at 60 a second and takes
  // 167 seconds.
  stay(realm, army, ArmyState::COLLECT_RSS, mine.id,
       std::llround(std::ceil(static_cast<double>(yield) / rate)) * second);

  // Built after `stay`, so that the message carries the new state and the new time left.
  const auto state = Table<Id, ArmyState>{{army.id, army.state}};
  const auto time = Table<Id, Seconds>{{army.id, time_left(realm, army)}};
  realm.push(army.owner, "mine_time", JsonObject().set("result", JsonObject().set("state", state).set("time", time)));
  return true;
}

void stop_mining(Realm& realm, FieldArmy& army) {
  // Does nothing for an army that is not digging, so callers need not check first.
  Site* mine = army.state == ArmyState::COLLECT_RSS ? find_site(realm, army.target) : nullptr;
  if (!mine) return;
  // Time past the planned end earns nothing. Multiplying before dividing keeps the whole-number
  // result exact: 10,000 * 83,500 / 167,000 gives 5,000 for half the time.
  const Millis worked = std::clamp(realm.now(), army.began, army.until) - army.began;
  const Amount dug = full_yield(realm, army, *mine) * worked / std::max<Millis>(army.until - army.began, 1);

  BattleResult result{.typeaction = ReportKind::mine, .level = mine->level, .type = mine->kind};
  result.resources = pack(realm, army, {{std::string(mine_resource(*mine)), dug}});
  mine->spent += dug;
  // The stock is read after `spent` has grown, so the dig that empties the mine also puts it to
  // rest.
  if (mine_stock(*mine) <= 0) lay_to_rest(realm, *mine);
  report_battle(realm, realm.world.owner_of(army), "battle_at_mine", result, {army.id, mine->id, true});
}

}  // namespace brisolt::server
