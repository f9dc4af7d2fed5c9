/*
 * Creates players and armies. create_account founds a castle, names the player, gives the account
 * its random did and then equips it as a beginner or a veteran, by the server's start option. The
 * castle comes first because raise_army copies its point into each army. Much of the equipment is
 * written by plain assignment, so these helpers suit a fresh player: run on an older one, they
 * would replace what he owns.
 */
#include "server/players/new_player.h"

#include <fmt/format.h>

#include "alliance/rules/roles.h"
#include "chat/rules/reward_mails.h"
#include "data/db_tasks.h"
#include "economy/rewards/rules/task_state.h"
#include "engine/base/crypto.h"
#include "events/rules/drop_event.h"
#include "events/rules/new_year_tree.h"
#include "server/durations.h"
#include "server/players/holdings.h"
#include "server/players/vip.h"
#include "server/tables/item_ids.h"
#include "server/tables/resource_table.h"
#include "server/town/town.h"
#include "server/world/homeland.h"
#include "server/world/sites.h"

namespace brisolt::server {
namespace {

struct Plot {
  int slot;
  std::string_view kind;
  int level;
};

// The slots have to differ across the tables, since build itself checks nothing: the castle takes
// 1, common_plots 3 and 25, veteran_plots 2, 4 to 17 and 19 to 23. Slots 18 and 24 stay free.
constexpr int castle_slot = 1;
// No building in veteran_plots is above this level; a higher one there would outrank the castle.
constexpr int veteran_castle_level = 12;

constexpr Plot common_plots[] = {{3, "mysticalgarden", 1}, {25, "eventcenter", 1}};

/// Every kind, and a free slot each among the workshops and the fields.
constexpr Plot veteran_plots[] = {
    {2, "academy", 6},
    {4, "tavern", 5},
    {5, "market", 8},
    {6, "barracks", 12},
    {7, "stables", 9},
    {8, "hospital", 10},
    {9, "secretchancery", 8},
    {10, "butts", 10},
    {11, "machinefactory", 8},
    {12, "militarycenter", 11},
    {13, "weaving_workshop", 9},
    {14, "foundry", 10},
    {15, "guild_of_miners", 12},
    {16, "forge", 7},
    {17, "guild_of_miners", 5},
    {19, "food_farm", 12},
    {20, "cotton_farm", 9},
    {21, "food_farm", 7},
    {22, "cotton_farm", 4},
    {23, "food_farm", 2},
};

void build(Realm& realm, Player& player, std::span<const Plot> plots) {
  for (const Plot& plot : plots) add_building(realm, player, plot.slot, plot.kind, plot.level);
}

void equip_beginner(Realm& realm, Player& player) {
  for (const auto& kind : resource_table) player.res.emplace(kind.key, kind.beginner_stock);
  // These 300 stay at home. The 200 below come on top, as raise_army takes nothing from units,
  // which makes 500 in all.
  player.units = {{1, 300}};
  raise_army(realm, player, {{1, 200}});
  player.items.items = {{item::potion_heal_s, 3},
                        {item::elixir_def_l, 1},
                        {item::potion_teleport, 1},
                        {item::boost_b5, 5},
                        {item::boost_r5, 3}};
}

/// Far along the chain, with five tasks in hand that nothing in the town has done yet.
std::string veteran_tasks() {
  const std::vector<std::string> held = {"win_poker_1", "win_poker_3_in_row", "pvp_attack_army_1",
                                         "pvp_attack_castle_1", "kill_npc_15_higher"};
  // The highest priory among the held tasks marks how far the player has come. If it were 50, a
  // task at 41 that is not held would be listed as completed, while another at 50 or above would
  // be in neither list.
  int last = 0;
  for (const std::string& id : held) last = std::max(last, TASKS().special.at(id).priory);
  SpecialTasks state;
  for (const std::string& id : held) state.task_list.push_back({.id = id});
  for (const auto& [id, task] : TASKS().special) {
    if (task.priory < last && std::ranges::count(held, id) == 0)
      state.task_cmpt.push_back({.id = id, .p = task.step, .r = true});
  }
  return encode(state);
}

/// What tournaments have paid out and not yet been taken, and what has.
void post_reward_mails(Realm& realm, const Player& player) {
  const std::vector<RewardMail> mails = {
      {.message = "tour_builder-3", .rss_map = {{"gold", 25'000}, {"ruby", 10}}},
      {.message = "tour_hunter-final-2", .rss_map = {{"gold", 80'000}, {"ruby", 40}}},
      {.message = "clan_tour_clan_war-final-1", .rss_map = {{"gold", 150'000}, {"ruby", 100}}},
      {.message = "tour_merchant-5", .rss_map = {{"ruby", 15}}},
      {.message = "tour_merchant-4", .rss_map = {{"gold", 12'000}}, .taken = true},
      {.message = "achievement_spring_cup", .taken = true, .ach_map = {{1, 1}}, .tourName = "spring_cup"},
  };
  // Taken by value, because each copy gets an id of its own and is then moved into the world's
  // list.
  for (RewardMail mail : mails) {
    mail.id = realm.world.new_id();
    realm.world.system_mails.push_back({.to = player.id, .mail = std::move(mail)});
  }
}

void equip_veteran(Realm& realm, Player& player) {
  constexpr int level = 14;
  constexpr int level_gifts = 100;
  constexpr std::size_t tutorial_length = 70;

  for (const auto& kind : resource_table) player.res.emplace(kind.key, kind.veteran_stock);
  build(realm, player, veteran_plots);
  player.units = {{1, 850}, {2, 400}, {3, 240}, {9, 520}, {10, 180}, {16, 160}, {23, 12}};
  raise_army(realm, player, {{3, 900}, {4, 400}, {10, 600}, {17, 250}, {23, 20}});
  raise_army(realm, player, {{2, 700}, {9, 500}, {16, 150}});
  raise_army(realm, player, {{1, 400}, {9, 100}});
  // Sets counts outright, as do the item lines after it: for an id named twice, the later line
  // wins.
  for (const auto& [id, row] : realm.reference.items) {
    if (id < item::first_event_item) player.items.items[id] = id < item::potion_avatar ? 5 : 1;
  }
  // Enough decorations for one New Year box, and some to spare.
  for (const auto& [decoration, count] : new_year::gift_price) player.items.items[decoration] = count + 2;
  player.items.items[2010] = 60;  // Spring flowers, enough for one trade.
  // Bottles for the drop board, whose first column stands one pour below its first gift.
  player.items.items[drop::bottle] = 12;
  player.items.items[drop::level_item(1)] = 20;
  player.items.items[drop::level_item(2)] = 45;
  // Ingredients for a few mixes of each recipe.
  player.items.items[2030] = 7;
  player.items.items[2031] = 4;
  player.items.items[2032] = 3;
  player.things = {.list = {{1, 1}, {2, 1}, {3, 2}, {6, 1}, {7, 1}}, .slots = {{1, 1}, {3, 3}}};
  player.statistic = {.battles = 148,
                      .victory = 97,
                      .damage = 1'284'500,
                      .siege = 23,
                      .robGold = 356'000,
                      .killedNpc = 412,
                      .produced = 2'750'000,
                      .sold = 18'400,
                      .gathered = 940'000,
                      .medals = {{1, 2}, {2, 0}, {3, 1}}};
  // With no points before, 1800 makes level 3, which begins at 1500, while level 4 needs 3000. The
  // seven days then give 15, 10 and 5 percent on the first three kinds.
  add_vip(player, 1800, realm.now(), 7 * day);

  player.profile.alliance = home_alliance;
  if (Alliance* home = realm.world.alliances.get(home_alliance)) home->permission[player.id] = codes::baron.value;
  realm.world.donation_points[player.id] = 600;
  gain_experience(realm, player, realm.reference.levels.at(level - 1).exp);
  // Adds 101 to 114, one for each level reached, to the gifts that count as taken.
  for (int reached = 1; reached <= level; ++reached) player.profile.gifts.push_back(level_gifts + reached);
  player.profile.gifts.push_back(drop::gift_of(2, 3));  // The second column's first gift is taken.
  player.progress.tutorial = std::string(tutorial_length, '9');
  player.progress.special_tasks = veteran_tasks();
  post_reward_mails(realm, player);
  // Signed in today already: the town offers the day's gift only once.
  player.progress.week_taken = realm.now() / day;
}

}  // namespace

Player& found_castle(Realm& realm, std::string name, Point place, int castle_level) {
  const Id id = realm.world.new_id();
  Player& player = realm.world.players[id];
  player.id = id;
  player.profile = {.userId = id, .nickName = std::move(name), .level = 1, .skins = {1}};
  place_castle(realm.world, player, place);
  // Agrees with vip_thresholds, where level 1 begins at 0 points like level 0, so add_vip keeps it
  // for a player without points.
  player.vip.lvl = 1;
  add_building(realm, player, castle_slot, "castle", castle_level);
  return player;
}

// With from and to both at the castle, the army starts at home. The troops are not taken from
// player.units, and the castle's point is copied: whoever moves the castle has to update its
// armies, as teleport_castle does.
FieldArmy& raise_army(Realm& realm, const Player& player, UnitCounts troops) {
  const Id id = realm.world.new_id();
  return realm.world.armies[id] = {
             .id = id, .owner = player.id, .chunk = std::move(troops), .from = player.castle, .to = player.castle};
}

Player& create_account(Realm& realm) {
  constexpr std::size_t token_bytes = 16;
  const bool is_veteran = realm.options.start == Start::veteran;
  Player& player = found_castle(realm, "", place_for_a_castle(realm), is_veteran ? veteran_castle_level : 1);
  // The name holds the id, which exists only once the castle is founded; hence the empty name
  // above.
  player.profile.nickName = fmt::format("Lord{}", player.id);
  // Sixteen random bytes make 32 hex digits. Routes::on finds the player by this value.
  realm.world.set_account(player, &Account::did, crypto::to_hex(crypto::random_bytes(token_bytes)));
  build(realm, player, common_plots);
  (is_veteran ? equip_veteran : equip_beginner)(realm, player);
  player.events.calendar = realm.now_seconds();
  return player;
}

}  // namespace brisolt::server
