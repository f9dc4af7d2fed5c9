/*
 * Peoples the world with castles that the server itself looks after. create_bots founds three
 * neighbours and posts armies for two of them; people_alliances then adds members, two more
 * alliances and a past to the home alliance, which must exist by then. tend_bots can be repeated:
 * it refills the stocks and brings armies back to their posts. A castle comes before its alliance,
 * because found_alliance takes the id and the leader's name from the player.
 */
#include "server/world/bots.h"

#include "alliance/rules/roles.h"
#include "server/players/holdings.h"
#include "server/players/new_player.h"
#include "server/world/armies.h"
#include "server/world/homeland.h"
#include "server/world/sites.h"

namespace brisolt::server {
namespace {

// A castle of level 6 gives 240 of unit 2 and 150 of unit 9. Castle and posted army are both
// measured by this.
UnitCounts troops_of(const Player& bot) { return {{2, 40 * bot.castle_level()}, {9, 25 * bot.castle_level()}}; }

// Sets the amounts instead of adding to them, so repeated calls do not pile up, and anything above
// the measure is lost as well.
void restock(Player& bot) {
  bot.units = troops_of(bot);
  for (const char* key : {"wood", "food", "gold"}) bot.res[key] = 2000 * bot.castle_level();
}

/// The friendly neighbour's army waits for others to join it.
ArmyState state_at_post(const Player& bot) {
  return bot.profile.alliance == home_alliance ? ArmyState::GATHERING : ArmyState::IDLE;
}

// The place is a wish, and free_place_near has the last word. An alliance of 0 means none. The
// rank within an alliance is not entered here: found_alliance does that for a leader,
// people_alliances for other members.
Player& create_bot(Realm& realm, std::string name, Point place, int level, Id alliance) {
  Player& bot = found_castle(realm, std::move(name), free_place_near(realm, place), level);
  bot.profile.level = level;
  bot.profile.alliance = alliance;
  // Comes after the founding, since the amounts follow the castle's level.
  restock(bot);
  return bot;
}

void post_army(Realm& realm, const Player& bot, Point post) {
  FieldArmy& army = raise_army(realm, bot, troops_of(bot));
  // Equal points make motion_of see the army as standing at its post. The post itself is what lets
  // tend_bots recognise the army later.
  army.post = army.from = army.to = post;
  army.state = state_at_post(bot);
}

// The leader's profile must already carry the alliance's id. The world keeps a copy, so later
// changes have to be made to the stored record.
void found_alliance(World& world, const Player& leader, Alliance alliance) {
  alliance.id = leader.profile.alliance;
  alliance.leader = leader.profile.nickName;
  alliance.maxQuantity = 30;
  alliance.open = 1;
  alliance.permission[leader.id] = codes::leader.value;
  world.alliances[alliance.id] = alliance;
}

void return_to_post(Realm& realm, const Player& bot, FieldArmy& army) {
  // Armies that march, fight or gather are left as they are, losses included.
  if (army.state != ArmyState::DEFENSE && army.state != ArmyState::IDLE) return;
  army.chunk = troops_of(bot);
  army.wounded.clear();
  // Compares the goal, not the present place. An army in its castle is first sent marching, and
  // once it is idle with the post as its goal, a later call gives it the state in which it waits
  // there.
  if (army.to != *army.post) {
    march(realm, army, ArmyState::WALK, *army.post);
  } else {
    stay(realm, army, state_at_post(bot));
  }
}

}  // namespace

Id create_bots(Realm& realm, const BotPlaces& places) {
  // This reference is used again after two more castles are founded, so it relies on players
  // keeping their place in memory when others are added.
  Player& enemy = create_bot(realm, "Mordrek", places.enemy, 6, rival_alliance);
  found_alliance(realm.world, enemy,
                 {.name = "Iron Wolves", .alias = "IRW", .flag = "020B050902", .motto = "We take what we need"});
  post_army(realm, enemy, places.enemy_post);

  Player& ally = create_bot(realm, "Elowen", places.ally, 16, home_alliance);
  found_alliance(realm.world, ally,
                 {.name = "Golden Oak", .alias = "OAK", .flag = "010C080F02", .motto = "Deep roots"});
  post_army(realm, ally, places.ally_post);

  Player& hermit = create_bot(realm, "Osric", places.shielded, 9, 0);
  // 36,500 days are about a hundred years, so the shield outlasts any game.
  grant_bonus(hermit, shield_bonus, 1, realm.now(), 36'500 * day);
  // What they brewed in the cauldron, so that the rating has rivals.
  enemy.events.halloween.points = 340;
  ally.events.halloween.points = 185;
  hermit.events.halloween.points = 60;
  return enemy.id;
}

void people_alliances(Realm& realm, Point far_away) {
  const Player* outsider = nullptr;
  for (const auto& [id, player] : realm.world.players) {
    // Of the three from create_bots this is Osric, the one without an alliance. With several such
    // bots, the last one found would count.
    if (player.is_bot() && player.profile.alliance == 0) outsider = &player;
  }
  Alliance& oak = realm.world.alliances.at(home_alliance);
  const struct {
    const char* name;
    PermissionCode code;
  } members[] = {{"Aldric", codes::lord}, {"Brynn", codes::baron}, {"Cade", codes::knight}, {"Dara", codes::newbie}};
  int level = 10;
  for (const auto& [name, code] : members) {
    // The levels fall from one to the next: Aldric 10, Brynn 9, Cade 8, Dara 7. They all ask for
    // the same place, and free_place_near has to spread them.
    const Player& member = create_bot(realm, name, far_away, level--, home_alliance);
    // create_bot has set the alliance in the member's profile, but the rank is kept here, in the
    // alliance.
    oak.permission[member.id] = code.value;
  }

  // The fresh id goes into the leader's profile, from where found_alliance takes it.
  const Player& hermit_leader = create_bot(realm, "Veyra", far_away, 11, realm.world.new_id());
  found_alliance(realm.world, hermit_leader,
                 {.name = "Silent Vale", .alias = "SVL", .flag = "0203100105", .motto = "We keep to ourselves"});
  // Has to follow found_alliance, which opens every alliance it stores.
  realm.world.alliances.at(hermit_leader.profile.alliance).open = 0;

  const Player& lone_leader = create_bot(realm, "Torvin", far_away, 8, realm.world.new_id());
  found_alliance(realm.world, lone_leader, {.name = "Full Moon", .alias = "FLM", .flag = "010E160403", .motto = ""});
  // The leader alone fills it.
  realm.world.alliances.at(lone_leader.profile.alliance).maxQuantity = 1;

  oak.gold = 250'000;
  oak.tax = 2.5;
  const Seconds now = realm.now_seconds();
  for (const AllianceLogEntry& entry : {AllianceLogEntry{.type = 9, .param = 250'000},
                                        {.type = 2, .sender = "Elowen", .accept = "Dara"},
                                        {.type = 4, .sender = "Elowen", .accept = "Aldric", .param = 29},
                                        {.type = 6, .sender = "Elowen", .param = 2.5},
                                        {.type = 1, .sender = "Aldric", .accept = "Cade", .param = 12'000}}) {
    LoggedEvent event{home_alliance, entry};
    // Every entry gets the same age of two hours.
    event.entry.date = now - 7200;
    realm.world.alliance_logs.push_back(std::move(event));
  }

  AllianceScience& science = realm.world.sciences[home_alliance];
  science.levels = {{1, 2}, {2, 1}, {51, 5}, {52, 3}, {81, 1}};
  science.points = 180;
  science.exp = 2600;
  science.week = {{"Aldric", 60'000}, {"Elowen", 120'000}, {"007", 10'000}};
  science.prev = {{"Aldric", 30'000}, {"Brynn", 50'000}};

  // The friendly neighbour's battles of the last days, the newest last.
  const char* foes[] = {"Mordrek", "Iron Wolves", "Rebels", "Torvin"};
  // The battles lie 5400 seconds apart: the first is 14 * 5400 + 40 = 75,640 seconds old, the last
  // 5440. Every third, from 0 on, is a defence by Elowen. Number 0 is Mordrek's attack on her,
  // which she wins; number 1 is Brynn's attack on the Rebels, won by the attacker.
  for (int i = 0; i < 14; ++i) {
    const bool attacked = i % 3 != 0;
    realm.world.alliance_battles.push_back({.alliance = home_alliance,
                                            .battle = {.date = realm.now_seconds() - (14 - i) * 5400 - 40,
                                                       .ally = attacked ? "att" : "def",
                                                       .win = i % 4 == 0 ? "def" : "att",
                                                       .att = attacked ? std::string(members[i % 4].name) : foes[i % 4],
                                                       .def = attacked ? foes[(i + 1) % 4] : "Elowen",
                                                       .type = i % 2 == 0 ? 1 : 2,
                                                       .x = 200 + i * 3,
                                                       .y = 900 + i * 5}});
  }

  // Without a bot outside the alliances there is nobody to ask for admission.
  if (!outsider) return;
  realm.world.join_requests.push_back({.id = realm.world.new_id(),
                                       .owner = outsider->id,
                                       .target = home_alliance,
                                       .nameSender = outsider->profile.nickName,
                                       .skinSender = outsider->profile.skin});
}

void tend_bots(Realm& realm) {
  for (const auto& [id, seen] : realm.world.players) {
    if (!seen.is_bot()) continue;
    // The loop sees the players as constant, so the record is fetched again to be changed.
    Player& player = realm.world.players.at(id);
    restock(player);
    for (FieldArmy* army : realm.world.armies_of(id)) {
      // Armies without a post are passed over.
      if (army->post) return_to_post(realm, player, *army);
    }
  }
}

}  // namespace brisolt::server
