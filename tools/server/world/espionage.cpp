/*
 * Runs the scouts of a castle through sorties, rests and the regaining of sortie points.
 * `send_scout` spends a point and sets the time at which the sortie ends; `advance_scouts` has to
 * be called regularly, since it alone notices that a time is over. It then settles the sortie with
 * one roll against the target's watch, reports to the players concerned and lets the scout rest
 * before it is idle again. A time of 0 means that nothing is running.
 */
#include "server/world/espionage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/state/record.h"

namespace brisolt::server {
namespace {

constexpr Seconds sortie_time = 60;
constexpr Seconds rest_time = 30;
constexpr Seconds point_time = 600;
constexpr std::array skill_ids{1, 2, 3, 4, 101, 102, 103, 104};
/// The skill that guards against spies at home.
constexpr int watch_skill = 101;
constexpr double share_taken = 0.05;

// Any state that is not one of the three named gives "burglary", so callers must pass only states
// that are sorties. `sortie_of` relies on these words to read an order back.
std::string_view word_of(ScoutState sortie) {
  switch (sortie) {
    case ScoutState::burn: return "burn";
    case ScoutState::poison: return "poison";
    case ScoutState::sabotage: return "sabotage";
    default: return "burglary";
  }
}

Scout new_scout(Realm& realm) {
  Scout scout{.id = realm.world.new_id(), .ap = most_sortie_points, .exp = 40};
  // Skills with an id below 100 start at 30, the others at 10.
  for (const int skill : skill_ids) scout.skills[skill] = skill < 100 ? 30 : 10;
  return scout;
}

/// The best watch that the castle keeps.
int watch_of(const Player& player) {
  // Stays 0 when no scout is watching, which leaves a sortie's chance undiminished and rules out a
  // catch.
  int watch = 0;
  for (const Scout& scout : player.scouts) {
    if (scout.state == ScoutState::watching) watch = std::max(watch, scout.skills.of(watch_skill));
  }
  return watch;
}

/// Keeps the event for the player's reports, and pushes the toast of `result`.
void tell(Realm& realm, Player& player, const std::string& result, const JsonObject& content) {
  player.scout_events.push_back({.date = realm.now_seconds(), .content = content.to_json()});
  constexpr std::size_t most_events = 50;
  // Each call adds one event, so dropping the oldest one is enough to hold the list at 50.
  if (player.scout_events.size() > most_events) player.scout_events.erase(player.scout_events.begin());
  realm.push(player.id, "scout_msg", JsonObject().set("result", result));
  realm.push(player.id, "update_scout");
}

/// What a successful sortie takes from the castle: resources, or for a poisoning some of the garrison.
JsonObject spoils(Player& target, ScoutState sortie) {
  JsonObject spoils;
  if (sortie == ScoutState::poison) {
    UnitCounts units;
    for (auto& [unit, count] : target.units) {
      // Rounded down: 45 units lose 2, and a stack of fewer than 20 loses none.
      const Amount killed = static_cast<Amount>(std::floor(static_cast<double>(count) * share_taken));
      if (killed > 0) units[unit] = killed;
      count -= killed;
    }
    // A poisoning that kills nobody falls through and takes resources instead.
    if (!units.empty()) return spoils.set("units", units);
  }
  Resources rss;
  for (const char* key : {"gold", "food", "wood"}) {
    const Amount taken = static_cast<Amount>(std::floor(static_cast<double>(target.res.of(key)) * share_taken));
    rss[key] = taken;
    target.res[key] -= taken;
  }
  return spoils.set("rss", rss);
}

void end_sortie(Realm& realm, Player& player, Scout& scout) {
  // Read before the state is overwritten, as the kind of sortie decides the skill, the spoils and
  // the words of the reports. The rest begins even if the target no longer exists.
  const ScoutState sortie = scout.state;
  const std::string action(word_of(sortie));
  scout.state = ScoutState::resting;
  scout.ends = realm.now_seconds() + rest_time;
  Player* target = realm.world.players.get(scout.target);
  if (!target) return;

  // The number of the sortie's state doubles as the id of the skill it uses. With a skill of 30
  // against a watch of 10 the chance is 30 - 5 = 25, so rolls of 1 to 25 succeed and earn 10 + 30
  // / 5 = 16 experience.
  const int chance = scout.skills.of(static_cast<int>(sortie)) - watch_of(*target) / 2;
  const int roll = realm.random.between(1, 100);
  const auto side = [&](const char* result) { return JsonObject().set("result", result).set("action", action); };
  if (roll <= chance) {
    const Amount exp = 10 + scout.skills.of(static_cast<int>(sortie)) / 5;
    scout.exp += exp;
    const JsonObject taken = spoils(*target, sortie);
    tell(realm, player, "success",
         side("success").set_all(Json::parse(taken.to_json())).set("name2", target->profile.nickName).set("exp1", exp));
    if (!target->is_bot()) tell(realm, *target, "suffer", side("suffer").set_all(Json::parse(taken.to_json())));
    return;
  }
  // The catch takes the top of the same roll. In the example above 91 to 100 is a catch, 26 to 50
  // a getaway that the target never hears of, and 51 to 90 a plain failure. Where the bands
  // overlap, the catch comes before the getaway.
  const bool caught = watch_of(*target) > 0 && roll > 100 - watch_of(*target);
  if (!caught && roll <= chance + 25) return tell(realm, player, "runaway", side("runaway"));
  // The toast of a catch speaks to the side that caught the spy.
  tell(realm, player, "fail", side(caught ? "catch" : "fail").set("name2", target->profile.nickName));
  if (!target->is_bot()) tell(realm, *target, "defense", side("defense").set("exp2", 15));
}

}  // namespace

// Bots are not given scouts here. Filling up can move the vector's elements, so a reference to a
// scout taken before the first call may no longer hold.
std::vector<Scout>& scouts_of(Realm& realm, Player& player) {
  while (!player.is_bot() && player.scouts.size() < 2) player.scouts.push_back(new_scout(realm));
  return player.scouts;
}

// A skill of 30 costs 20 + 60 = 80.
Amount upgrade_cost(const Scout& scout, int skill) { return 20 + 2 * static_cast<Amount>(scout.skills.of(skill)); }

std::optional<ScoutState> sortie_of(std::string_view order) {
  for (const ScoutState sortie : {ScoutState::burn, ScoutState::poison, ScoutState::sabotage, ScoutState::burglary}) {
    if (word_of(sortie) == order) return sortie;
  }
  return {};
}

bool send_scout(Realm& realm, Player& player, Scout& scout, Player& target, ScoutState sortie) {
  if (scout.state != ScoutState::idle || scout.ap <= 0 || target.id == player.id || target.is_ally_of(player)) {
    return false;
  }
  // The wait for a new point starts only when the scout leaves the full count. Later sorties leave
  // the running wait alone, or else frequent use would keep pushing the next point back.
  if (scout.ap == most_sortie_points) scout.ap_at = realm.now_seconds() + point_time;
  --scout.ap;
  scout.state = sortie;
  scout.target = target.id;
  scout.target_name = target.profile.nickName;
  scout.ends = realm.now_seconds() + sortie_time;
  return true;
}

void advance_scouts(Realm& realm) {
  const Seconds now = realm.now_seconds();
  const auto is_due = [now](const Scout& scout) {
    return (scout.ap < most_sortie_points && scout.ap_at != 0 && scout.ap_at <= now) ||
           (scout.ends != 0 && scout.ends <= now);
  };
  for (const auto& [id, seen] : realm.world.players) {
    // Players without a due scout are passed over on the read-only view; the others are fetched
    // again by id to be changed.
    if (std::ranges::none_of(seen.scouts, is_due)) continue;
    Player& player = realm.world.players.at(id);
    for (Scout& scout : player.scouts) {
      if (scout.ap < most_sortie_points && scout.ap_at != 0 && scout.ap_at <= now) {
        ++scout.ap;
        // One point is given per pass and the next wait counts from now, so a late pass does not
        // make up for several points at once.
        scout.ap_at = scout.ap < most_sortie_points ? now + point_time : 0;
        realm.push(player.id, "update_scout");
      }
      if (scout.ends == 0 || scout.ends > now) continue;
      // Cleared before the sortie is settled, because `end_sortie` sets a new end for the rest.
      // Clearing it afterwards would leave the scout resting for good.
      scout.ends = 0;
      if (scout.state == ScoutState::resting) {
        scout.state = ScoutState::idle;
        scout.target = 0;
        scout.target_name.clear();
        realm.push(player.id, "update_scout");
      } else if (scout.state != ScoutState::idle && scout.state != ScoutState::watching) {
        end_sortie(realm, player, scout);
      }
    }
  }
}

}  // namespace brisolt::server
