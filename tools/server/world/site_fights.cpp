/*
 * Settles an army's fight against a site by comparing the group's strength with the power the site
 * has left. On a win the spoils go into the army and the result before the reports are sent, so
 * that these can show them. A beaten lair keeps the army for a search, which loot_lair ends; the
 * other outcomes send it home or, in the tutorial, leave it standing.
 */
#include "server/world/site_fights.h"

#include <cmath>
#include <cstdlib>

#include "server/tables/item_ids.h"
#include "server/world/armies.h"
#include "server/world/combat.h"
#include "server/world/reports.h"

namespace brisolt::server {
namespace {

constexpr Millis lair_search = 10 * second;
constexpr int find_percent = 30;

void take_over(Realm& realm, Site& site, Id player) {
  site.holder = player;
  if (Site* mine = realm.world.sites.get(site.guarded)) {
    mine->holder = player;
    lay_to_rest(realm, *mine);
  }
}

// Experience follows full power, so a boss worn down over several fights still pays in full. A
// lair gives no resources here, since loot_lair packs them after the search.
void reap(Realm& realm, FieldArmy& army, Site& site, BattleResult& result) {
  result.exp = full_power(site) / 10;
  if (site.type != SiteType::lair) result.resources = pack(realm, army, spoils_of(site));
  if (site.pupil == 0 && realm.random.between(1, 100) <= find_percent) result.item = {realm.random.pick(finds)};
  if (site.type == SiteType::fort || site.type == SiteType::tower) take_over(realm, site, army.owner);
  lay_to_rest(realm, site);
}

}  // namespace

// A level 2 caravan has a full power of 400 and gives 400 gold, 200 cotton and 100 ore_1.
Resources spoils_of(const Site& site) {
  const Amount power = full_power(site);
  if (site.type == SiteType::caravan) return {{"gold", power}, {"cotton", power / 2}, {"ore_1", power / 4}};
  return {{"wood", power}, {"food", power / 2}, {"gold", power / 5}};
}

void finish_site_fight(Realm& realm, FieldArmy& army, Site& site) {
  const Side side{group_of(realm, army)};
  const double strength = strength_of(realm, side, "attackNpc");
  const auto resistance = static_cast<double>(power_left(site));
  // A tie goes to the army.
  const bool has_won = strength >= resistance;
  const Casualties casualties = suffer(side, has_won, strength, resistance);

  BattleResult result{.typeaction = ReportKind::npc_fight,
                      .kind = site.kind,
                      .level = site.level,
                      .total = casualties.total,
                      .wounded = casualties.wounded,
                      .lost = casualties.lost};
  if (has_won) {
    reap(realm, army, site, result);
  } else if (is_boss(site)) {
    // The strength was below the power left, so at least 1 remains: 26214 less a blow of 10000
    // leaves 16214.
    site.spent += static_cast<Amount>(strength);
  }

  // The client takes any winner above 0 for the player.
  const Id opponent = -std::abs(site.id);
  const Verdict verdict = has_won ? Verdict{army.id, opponent, true} : Verdict{opponent, army.id, false};
  for (Player* player : players_of(realm, side)) report_battle(realm, *player, "battle", result, verdict);

  if (has_won && site.type == SiteType::lair) return stay(realm, army, ArmyState::IN_LAIR, site.id, lair_search);
  // The tutorial goes on to show the ring of an army that stands in the field.
  if (has_won && site.pupil != 0) {
    // This erases the record behind site, which must not be read afterwards.
    remove_site(realm.world, Id{site.id});
    return stay(realm, army, ArmyState::IDLE);
  }
  head_home(realm, army, has_won ? ArmyState::BACK_HOME : ArmyState::ESCAPE);
}

void loot_lair(Realm& realm, FieldArmy& army, const Site& lair) {
  const ItemRow& find = realm.reference.items.at(realm.random.pick(finds));
  // The find is added here because report_lair_loot grants nothing. A level 3 lair gives three of
  // the one item drawn.
  realm.world.owner_of(army).items.items[find.id] += lair.level;
  report_lair_loot(realm, army,
                   {.typeaction = ReportKind::lair_loot,
                    .resources = pack(realm, army, spoils_of(lair)),
                    .level = lair.level,
                    .items = {{find.nameId, lair.level}}});
}

}  // namespace brisolt::server
