/*
 * Settles fights between players, in the field and at a castle. Both kinds build two parties, let
 * `clash` compare strengths and take the losses, then move the loot into the result, and only then
 * report, so that the reports show it. Sending the armies on comes last. The functions change the
 * armies and players in place and expect the battle time to be over already.
 */
#include "server/world/player_fights.h"

#include <cmath>
#include <utility>

#include "server/players/holdings.h"
#include "server/tables/resource_table.h"
#include "server/wire/army_messages.h"
#include "server/world/armies.h"
#include "server/world/combat.h"
#include "server/world/mining.h"
#include "server/world/reports.h"

namespace brisolt::server {
namespace {

constexpr Amount plundered_one_in = 4;
constexpr Millis burning = 3 * minute;

/// A side, with the player and the id that stand for it in the report.
struct Party {
  Side side;
  // A reference, so the player must outlive the party.
  Player& head;
  Id id;
};

struct Clash {
  bool attacker_won = false;
  BattleResult result;
};

std::optional<std::string> flag_of(const Realm& realm, const Player& player) {
  const std::string& flag = realm.world.alliance_of(player.id).flag;
  return flag.empty() ? std::nullopt : std::optional(flag);
}

Clash clash(Realm& realm, ReportKind kind, const Party& attacker, const Party& defender) {
  const double attack = strength_of(realm, attacker.side, "attackArmy");
  const double defence = strength_of(realm, defender.side, "protectedArmy");
  // A tie goes to the defender, and so does a fight in which both sides have no strength.
  const bool attacker_won = attack > defence;
  // Both strengths are measured before the first loss is taken. At 1000 against 800 the attacker
  // wins, pays 0.15 * 0.8 = 12%, the defender pays 35%, and the experience is 80.
  const Casualties a = suffer(attacker.side, attacker_won, attack, defence);
  const Casualties b = suffer(defender.side, !attacker_won, defence, attack);
  return {attacker_won,
          {.typeaction = kind,
           .exp = std::llround(std::min(attack, defence) / 10),
           .total = a.total,
           .total_b = b.total,
           .wounded = a.wounded,
           .wounded_b = b.wounded,
           .lost = a.lost,
           .lost_b = b.lost,
           .nik = attacker.head.profile.nickName,
           .nik_b = defender.head.profile.nickName,
           .flag = flag_of(realm, attacker.head),
           .flag_b = flag_of(realm, defender.head),
           .w_name = (attacker_won ? attacker : defender).head.profile.nickName,
           .l_name = (attacker_won ? defender : attacker).head.profile.nickName,
           .skin = attacker.head.profile.skin,
           .skin_b = defender.head.profile.skin}};
}

void report(Realm& realm, Clash fight, const Party& attacker, const Party& defender) {
  const Party& winner = fight.attacker_won ? attacker : defender;
  const Party& looser = fight.attacker_won ? defender : attacker;
  const bool is_siege = fight.result.typeaction == ReportKind::castle_battle;
  // The winner's side is served first, because the experience is set to 0 after the first round
  // and the losers' reports should show none. `fight` is a copy, so the caller's result keeps its
  // value.
  for (const Party* party : {&winner, &looser}) {
    for (Player* player : players_of(realm, party->side)) {
      // On the defending side everyone except the castle's owner is there as a helper and gets
      // another kind of report for a siege.
      const bool has_reinforced = party == &defender && player != &defender.head;
      const auto action = !is_siege ? "battle" : has_reinforced ? "battle_at_city_reinforce" : "battle_at_city";
      report_battle(realm, *player, action, fight.result, {winner.id, looser.id, party == &winner});
    }
    fight.result.exp = 0;
  }
}

Resources seize_load(const Realm& realm, FieldArmy& winner, FieldArmy& looser) {
  const Resources seized = pack(realm, winner, looser.backPack);
  // Takes away just what `pack` returned, so whatever the winner had no room for stays with the
  // loser.
  for (const auto& [key, amount] : seized) looser.backPack[key] -= amount;
  return seized;
}

Resources plunder(Realm& realm, FieldArmy& army, Player& victim) {
  Resources exposed;
  for (const auto& kind : resource_table) {
    // Only resources with a worth can be plundered. A quarter is exposed, rounded down: of 1003 it
    // is 250, and `pack` decides how much of that is carried off.
    if (kind.worth > 0) exposed.emplace(kind.key, victim.res.of(kind.key) / plundered_one_in);
  }
  const Resources taken = pack(realm, army, exposed);
  for (const auto& [key, amount] : taken) victim.res[key] -= amount;
  victim.burns_until = realm.now() + burning;
  realm.push(victim.id, "update_rss");
  return taken;
}

Side defenders_of(Realm& realm, Player& victim) {
  Side side{.garrison = &victim};
  for (FieldArmy* army : realm.world.armies_of(victim.id)) {
    // The victim's own armies count only while they are at home. Allied armies are found by the
    // castle they reinforce.
    if (army->state == ArmyState::DEFENSE) side.armies.push_back(army);
  }
  for (FieldArmy* army : realm.world.armies_at(victim.id, ArmyState::REINFORCE_CITY)) side.armies.push_back(army);
  return side;
}

Party party_of(Realm& realm, FieldArmy& army) { return {{group_of(realm, army)}, realm.world.owner_of(army), army.id}; }

}  // namespace

void finish_army_fight(Realm& realm, FieldArmy& army, FieldArmy& foe) {
  const Party attacker = party_of(realm, army);
  const Party defender = party_of(realm, foe);
  Clash fight = clash(realm, ReportKind::army_battle, attacker, defender);
  FieldArmy& winner = fight.attacker_won ? army : foe;
  FieldArmy& looser = fight.attacker_won ? foe : army;
  // The load changes hands before the report is written. It goes to the army that fought, not to
  // the other members of its group.
  fight.result.resources = seize_load(realm, winner, looser);
  report(realm, fight, attacker, defender);

  // The winner of a fight over a mine stays to work it.
  const Site* mine = find_site(realm, army.target);
  // The mine is looked up before this, since sending the attacker home may change its target. The
  // loser flees, and in that state it takes no orders.
  head_home(realm, looser, ArmyState::ESCAPE);
  // A winner that cannot dig, for instance because its pack is full, goes home instead.
  if (!mine || !start_mining(realm, winner, *mine)) head_home(realm, winner);
}

void finish_siege(Realm& realm, FieldArmy& army, Player& victim) {
  const Party attacker = party_of(realm, army);
  // The castle's owner stands for the whole defence, under the player's id rather than that of an
  // army, even if allies did the fighting.
  const Party defender{defenders_of(realm, victim), victim, victim.id};
  Clash fight = clash(realm, ReportKind::castle_battle, attacker, defender);
  if (fight.attacker_won) fight.result.resources = plunder(realm, army, victim);
  for (FieldArmy* each : defender.side.armies) {
    // Armies at home recover all their wounded at once, without a limit of beds; those of helpers
    // keep theirs. The result already holds its own counts, so the report still shows these
    // wounded.
    if (each->state == ArmyState::DEFENSE) heal(*each, each->wounded.total());
  }
  report(realm, fight, attacker, defender);

  // The defenders keep their state and place, so no march or stay makes their new numbers known;
  // they are announced one by one.
  for (const FieldArmy* each : defender.side.armies) announce(realm, *each);
  head_home(realm, army, fight.attacker_won ? ArmyState::BACK_HOME : ArmyState::ESCAPE);
}

}  // namespace brisolt::server
