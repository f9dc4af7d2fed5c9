// The alliance's science: its studies, the donations that pay for them, and the store of the members' points.

#include <iterator>

#include "alliance/rules/science.h"
#include "server/handlers/alliance_members.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"

namespace brisolt::server {
namespace {

/// The potions, boosts and chests, dearer the further down the table.
Table<ItemId, Amount> store_prices(const Realm& realm) {
  constexpr ItemId first_artefact = 1000;
  Table<ItemId, Amount> prices;
  for (const auto& [id, row] : realm.reference.items) {
    // The price follows the id's place within its block of twenty: id 3 costs 40 + 3 * 15 = 85, id
    // 19 costs 325, and id 20 starts again at 40. Ids from first_artefact up get no entry, which
    // is what makes store_buy refuse them.
    if (id < first_artefact) prices[id] = 40 + (id % 20) * 15;
  }
  return prices;
}

JsonObject science_store(Call& call, Player& player) {
  if (!own_alliance(call.realm, player)) return refusal();
  return success().set("upoints", call.realm.world.donation_points[player.id]).set("store", store_prices(call.realm));
}

// Sells one piece of the item whose id ends the path, paid from the player's own donation points.
// The price table is built afresh from the reference items, so an id without an entry gives a null
// price.
JsonObject store_buy(Call& call, Player& player) {
  const auto prices = store_prices(call.realm);
  const ItemId item = static_cast<ItemId>(call.suffix_number());
  const Amount* price = prices.get(item);
  Amount& points = call.realm.world.donation_points[player.id];
  // The null test on the price has to stand before the comparison that reads it. Points equal to
  // the price are enough, leaving a balance of 0.
  if (!own_alliance(call.realm, player) || !price || *price > points) return refusal();
  points -= *price;
  ++player.items.items[item];
  return success().set("items", player.items.items).set("upoints", points);
}

constexpr int donations_a_day = 10;
constexpr int no_permission = 17;
constexpr int no_donations_left = 30;

// Takes the level already reached, not the one being studied for. Going from level 2 to 3 costs
// 300 points, takes 1800 seconds and brings 150 experience.
StudyCost study_cost(int level) {
  return {.points = 100 * (level + 1), .time = 600 * (level + 1), .add_exp = 50 * (level + 1)};
}

/// Level n of an alliance begins at 1000 n² experience.
Amount experience_of_level(int level) { return 1000 * static_cast<Amount>(level) * level; }

// Brings an alliance's science up to date before handing it out. No timer ends a study here: it is
// completed the first time someone asks after its end, so handlers should come through this
// function rather than read the stored record directly.
AllianceScience& science_of(Realm& realm, Id alliance) {
  AllianceScience& science = realm.world.sciences[alliance];
  for (const ScienceBranch& branch : science_branches()) {
    // emplace leaves a level that is already there alone, so this adds missing sciences at level 0
    // without resetting studied ones.
    for (const auto& [id, name] : branch.sciences) science.levels.emplace(id, 0);
  }
  // A study that has ended is done.
  if (science.queue != 0 && science.ends <= realm.now_seconds()) {
    ++science.levels[science.queue];
    // A queue of 0 means that nothing is being studied. Clearing it keeps the same study from
    // being counted again on the next call, and lets learn start another.
    science.queue = 0;
  }
  return science;
}

// The full state that the client gets after looking, studying or donating. The science belongs to
// the given alliance, while upoints and aviable are the asking player's own.
JsonObject science_reply(Realm& realm, const Player& player, Id alliance) {
  const AllianceScience& science = science_of(realm, alliance);
  int level = 0;
  while (experience_of_level(level + 1) <= science.exp) ++level;
  // The time that the next study of each science would take from its present level, not what
  // remains of the running one.
  Table<int, Seconds> times;
  for (const auto& [id, at] : science.levels) times[id] = study_cost(at).time;
  return success()
      .set("science", science.levels)
      .set("sc_time", times)
      .set("queue", science.queue)
      .set("time", science.ends)
      .set("points", science.points)
      .set("upoints", realm.world.donation_points[player.id])
      .set("aviable", donations_a_day - realm.world.donations_made[player.id])
      .set("level", level)
      .set("exp", science.exp)
      .set("exp0", experience_of_level(level))
      .set("exp1", experience_of_level(level + 1));
}

// The alliance comes from the request and need not be the player's own; it only has to exist. That
// check comes first because science_of makes a record for whatever id it is given.
JsonObject science_info(Call& call, Player& player) {
  const Id alliance = call.number("clan_id");
  if (!call.realm.world.alliances.get(alliance)) return refusal();
  return science_reply(call.realm, player, alliance);
}

JsonObject learn_cost(Call& call, Player& player) {
  if (!own_alliance(call.realm, player)) return refusal();
  const int* level = science_of(call.realm, player.profile.alliance).levels.get(static_cast<int>(call.suffix_number()));
  if (!level) return refusal();
  return success().set("cost", study_cost(*level));
}

// Starts a study at the alliance's expense. Ranks that compare greater than baron are refused with
// a code of their own, as are players without an alliance.
JsonObject learn(Call& call, Player& player) {
  const auto rank = own_rank(call.realm, player);
  if (!rank || *rank > Rank::baron) return refusal(no_permission);
  // Fetching the science first completes a study whose time is up, so the level and queue tested
  // below are current.
  AllianceScience& science = science_of(call.realm, player.profile.alliance);
  int* level = science.levels.get(static_cast<int>(call.suffix_number()));
  if (!level || *level >= science_top_level || science.queue != 0) return refusal();
  const StudyCost cost = study_cost(*level);
  if (cost.points > science.points) return refusal();
  science.points -= cost.points;
  // The experience is granted when the study starts, while the level itself rises only once
  // science_of finds that the time has passed.
  science.exp += cost.add_exp;
  science.queue = static_cast<int>(call.suffix_number());
  science.ends = call.realm.now_seconds() + cost.time;
  return science_reply(call.realm, player, player.profile.alliance);
}

// A donation request names an option by its position here, counted from 1, so changing the order
// changes what a given number buys.
std::vector<DonationOption> donation_options() {
  return {{.gold = 10'000, .upoints = 10, .points = 10},
          {.gold = 50'000, .upoints = 60, .points = 60},
          {.ruby = 50, .upoints = 150, .points = 150}};
}

JsonObject donate(Call& call, Player& player) {
  const auto options = donation_options();
  const auto number = call.suffix_number();
  // Both bounds are tested before number - 1 becomes an unsigned index; a 0 let through would wrap
  // round to a huge one.
  if (!own_alliance(call.realm, player) || number < 1 || number > std::ssize(options)) return refusal();
  int& made = call.realm.world.donations_made[player.id];
  if (made >= donations_a_day) return refusal(no_donations_left);
  const DonationOption& option = options[static_cast<std::size_t>(number - 1)];
  // Payment is the last step that can refuse, so a donation that fails here neither uses up one of
  // the day's ten nor earns points.
  if (!pay(player, {{option.currency(), option.price()}})) return refusal();
  ++made;
  // One draw from 1 to 3 multiplies both rewards. With a draw of 3, the 50,000 gold option brings
  // the alliance 180 points and the donor 180 to spend in the store.
  const int coef = call.realm.random.between(1, 3);
  AllianceScience& science = science_of(call.realm, player.profile.alliance);
  science.points += option.points * coef;
  science.week[player.profile.nickName] += option.price();
  call.realm.world.donation_points[player.id] += option.upoints * coef;
  return science_reply(call.realm, player, player.profile.alliance).set("coef", coef).set("resources", player.res);
}

JsonObject donors(Call& call, Player& player) {
  if (!own_alliance(call.realm, player)) return refusal();
  const AllianceScience& science = science_of(call.realm, player.profile.alliance);
  return success().set("week", science.week).set("prev", science.prev);
}

}  // namespace

void add_alliance_science_handlers(Routes& routes) {
  const auto& clan = routes.cgi.clan;
  routes.on(clan.get_science_store, science_store);
  routes.on(clan.store_buy, store_buy);
  routes.on(clan.get_science_info, science_info);
  routes.on(clan.get_config_learn, learn_cost);
  routes.on(clan.set_learn, learn);
  routes.on(clan.get_config_don, [](Call&, Player&) { return success().set("cost", donation_options()); });
  routes.on(clan.set_donate, donate);
  routes.on(clan.get_info, donors);
}

}  // namespace brisolt::server
