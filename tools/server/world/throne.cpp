/*
 * Sets up the throne of a veteran's world and works out the bonuses its titles give. Both rest on
 * world.throne: seat_throne sets the holder and the end of the term, and title_effects gives
 * nothing once that end has come.
 */
#include "server/world/throne.h"

#include <fmt/format.h>

#include "alliance/rules/roles.h"
#include "server/world/homeland.h"

namespace brisolt::server {
namespace {

constexpr Seconds holding_time = 3 * 24 * 3600;
constexpr Seconds taken_ago[] = {40 * 24 * 3600, 9 * 24 * 3600};
/// What each title gives, in percent: defence and attack, army attack, attack on monsters, farms, industry.
constexpr double title_percent[] = {10, 10, 15, 20, 20};

}  // namespace

void seat_throne(Realm& realm) {
  if (realm.options.start != Start::veteran) return;
  World& world = realm.world;
  const Seconds now = realm.now_seconds();
  const std::pair<Id, Seconds> takings[] = {{rival_alliance, taken_ago[0]}, {home_alliance, taken_ago[1]}};
  for (const auto& [clan, ago] : takings) {
    const Alliance* alliance = world.alliances.get(clan);
    if (!alliance) continue;
    // Stays 0 when no player of the alliance has the leader's role; the entry still carries
    // alliance->leader.
    Id king = 0;
    for (const auto& [id, player] : world.players) {
      if (player.profile.alliance == clan && alliance->permission.of(id) == codes::leader.value) king = id;
    }
    world.throne.history.push_back({.time = now - ago,
                                    .clan = clan,
                                    .flag = alliance->flag,
                                    .alias = alliance->alias,
                                    .name = alliance->name,
                                    .king = alliance->leader,
                                    .kingId = king});
  }
  world.throne.clan = home_alliance;
  world.throne.until = now + holding_time;
}

Bonuses title_effects(const Realm& realm, const Player& player) {
  Bonuses effects;
  const Throne& throne = realm.world.throne;
  if (throne.clan == 0 || throne.until <= realm.now_seconds()) return effects;
  for (const auto& [title, holder] : throne.titles) {
    if (holder != player.id || title < emperor || title > last_title) continue;
    // Title 3 gives "effect103" with a value of 15. The check above keeps title - 1 inside the
    // table, and the end of the term is turned from seconds into milliseconds.
    effects[fmt::format("effect10{}", title)] = {.key = throne.until * 1000, .value = title_percent[title - 1]};
  }
  return effects;
}

}  // namespace brisolt::server
