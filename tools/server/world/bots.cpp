#include "server/world/bots.h"

#include "server/players/holdings.h"
#include "server/players/new_player.h"
#include "server/world/armies.h"
#include "server/world/homeland.h"
#include "server/world/sites.h"

namespace brisolt::server {
namespace {

UnitCounts troops_of(const Player& bot) { return {{2, 40 * bot.castle_level()}, {9, 25 * bot.castle_level()}}; }

void restock(Player& bot) {
  bot.units = troops_of(bot);
  for (const char* key : {"wood", "food", "gold"}) bot.res[key] = 2000 * bot.castle_level();
}

/// The friendly neighbour's army waits for others to join it.
ArmyState state_at_post(const Player& bot) {
  return bot.profile.alliance == home_alliance ? ArmyState::GATHERING : ArmyState::IDLE;
}

Player& create_bot(Realm& realm, std::string name, Point place, int level, Id alliance) {
  Player& bot = found_castle(realm, std::move(name), free_place_near(realm, place), level);
  bot.profile.level = level;
  bot.profile.alliance = alliance;
  restock(bot);
  return bot;
}

void post_army(Realm& realm, const Player& bot, Point post) {
  FieldArmy& army = raise_army(realm, bot, troops_of(bot));
  army.post = army.from = army.to = post;
  army.state = state_at_post(bot);
}

void found_alliance(World& world, const Player& leader, Alliance alliance) {
  alliance.id = leader.profile.alliance;
  alliance.leader = leader.profile.nickName;
  alliance.maxQuantity = 30;
  alliance.open = 1;
  world.alliances[alliance.id] = alliance;
}

void return_to_post(Realm& realm, const Player& bot, FieldArmy& army) {
  if (army.state != ArmyState::DEFENSE && army.state != ArmyState::IDLE) return;
  army.chunk = troops_of(bot);
  army.wounded.clear();
  if (army.to != *army.post) {
    march(realm, army, ArmyState::WALK, *army.post);
  } else {
    stay(realm, army, state_at_post(bot));
  }
}

}  // namespace

Id create_bots(Realm& realm, const BotPlaces& places) {
  const Player& enemy = create_bot(realm, "Mordrek", places.enemy, 6, rival_alliance);
  found_alliance(realm.world, enemy,
                 {.name = "Iron Wolves", .alias = "IRW", .flag = "020B050902", .motto = "We take what we need"});
  post_army(realm, enemy, places.enemy_post);

  const Player& ally = create_bot(realm, "Elowen", places.ally, 16, home_alliance);
  found_alliance(realm.world, ally,
                 {.name = "Golden Oak", .alias = "OAK", .flag = "010C080F02", .motto = "Deep roots"});
  post_army(realm, ally, places.ally_post);

  Player& hermit = create_bot(realm, "Osric", places.shielded, 9, 0);
  grant_bonus(hermit, shield_bonus, 1, realm.now(), 36'500 * day);
  return enemy.id;
}

void tend_bots(Realm& realm) {
  for (auto& [id, player] : realm.world.players) {
    if (!player.is_bot()) continue;
    restock(player);
    for (FieldArmy* army : realm.world.armies_of(id)) {
      if (army->post) return_to_post(realm, player, *army);
    }
  }
}

}  // namespace brisolt::server
