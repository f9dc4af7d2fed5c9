/*
 * Answers the client's requests about tournaments and seasonal events out of the player's own
 * state and the world. The calendar is a fixed table of offsets, which turn into real times once
 * counted from a moment kept for each player, and tournament points are worked out afresh from
 * buildings or units at every request. The seasonal handlers share one pattern: check everything,
 * refuse before anything is taken, then change the player's holdings and reply with what the
 * client has to redraw. Halloween also keeps a row for each player with the points brewed and the
 * prize claimed, and the ratings and places are read from it.
 */
#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "events/rules/drop_event.h"
#include "events/rules/halloween.h"
#include "events/rules/new_year_tree.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
// Caps the rows sent by winners(), not the number of players who are ranked.
constexpr std::size_t most_winners = 10;

/// How a tournament counts a player's points.
enum class Measure { buildings, army, none };

/// A tournament of the calendar, its times counted from the player's calendar moment.
struct Fixture {
  const char* name;
  // The text "clan" makes points_of() add up a whole alliance; with another text the player counts
  // alone.
  const char* type;
  // An offset in seconds, negative for a tournament that had already begun at the calendar moment.
  Seconds start;
  Seconds end;
  // The seasons leave this out, so their points are always 0.
  Measure measure = Measure::none;
};

// Tournaments, then the seasons, which have screens of their own. One of each state, so that everything can be seen.
constexpr Fixture calendar[] = {
    {"tour_builder", "single", -day, 2 * hour, Measure::buildings},
    {"tour_clan_war", "clan", -3 * day, 5 * day, Measure::army},
    {"tour_hunter", "single", hour, 2 * day, Measure::army},
    {"tour_merchant", "single", -10 * day, -2 * day, Measure::buildings},
    {"helloween", "single", -day, 30 * day},
    {"new_year", "single", -day, 30 * day},
    {"liquid", "single", -day, 30 * day},
    {"spring", "single", -day, 30 * day},
};

// Goes through text to turn a built object into a Json value, which is what the vectors of rows
// and prizes hold.
Json parsed(const JsonObject& object) { return Json::parse(object.to_json()); }

// An amount of zero is left out of the object, so prize(0, 200) carries rubies alone.
Json prize(std::int64_t gold, std::int64_t ruby) {
  JsonObject reward;
  if (gold > 0) reward.set("gold", gold);
  if (ruby > 0) reward.set("ruby", ruby);
  return parsed(reward);
}

// The index is the level, and level_prizes() is read by the same index, so the two lists have to
// stay in step. Entry 0 only fills the place before level 1.
const std::vector<std::int64_t> level_points = {0, 1000, 5000, 20000, 50000, 120000};

/// The first entries are never shown; the third level pays nothing.
std::vector<Json> level_prizes() {
  return {prize(0, 0), prize(5000, 0), prize(20000, 10), Json(), prize(100000, 50), prize(0, 200)};
}

// The index is the place, from 1 to 5; entry 0 is a filler.
std::vector<Json> place_prizes() {
  return {prize(0, 0), prize(500000, 500), prize(250000, 250), prize(100000, 100), prize(50000, 0), prize(20000, 0)};
}

// The first request fixes the moment and later ones return it, with 0 standing for not yet set. If
// it is 1,000,000, tour_builder runs from 913,600 to 1,007,200 for this player, whatever the
// calendar of others says.
Seconds calendar_of(Realm& realm, Player& player) {
  if (player.events.calendar == 0) player.events.calendar = realm.now_seconds();
  return player.events.calendar;
}

// Null for an unknown name. The pointer leads into the constant table, so it stays valid.
const Fixture* fixture_named(std::string_view name) {
  const auto* found =
      std::find_if(std::begin(calendar), std::end(calendar), [&](const Fixture& f) { return f.name == name; });
  return found == std::end(calendar) ? nullptr : found;
}

// Building points are 250 for each level, so buildings of levels 3 and 5 give 2000. Army points
// are the plain number of units, whatever their kind.
std::int64_t own_points(const Player& player, Measure measure) {
  switch (measure) {
    case Measure::buildings: {
      std::int64_t levels = 0;
      for (const auto& [id, building] : player.buildings) levels += building.level;
      return levels * 250;
    }
    case Measure::army: {
      std::int64_t troops = 0;
      for (const auto& [unit, count] : player.units) troops += count;
      return troops;
    }
    case Measure::none: return 0;
  }
  // Reached only by a value outside the enumerators.
  return 0;
}

/// An alliance's points are those of its members together.
std::int64_t points_of(const World& world, const Player& player, const Fixture& fixture) {
  // The view makes this a comparison of text; two plain character pointers would be compared by
  // address.
  if (std::string_view(fixture.type) != "clan") return own_points(player, fixture.measure);
  // Alliance 0 means none. Without this line, all players without an alliance would be added up as
  // if they were one.
  if (player.profile.alliance == 0) return 0;
  std::int64_t sum = 0;
  for (const auto& [id, other] : world.players) {
    if (other.profile.alliance == player.profile.alliance) sum += own_points(other, fixture.measure);
  }
  return sum;
}

// Counts the levels that are reached and have a prize, so the result is not the level itself. With
// 25,000 points levels 1 to 3 are reached, but the third is empty and the answer is 2.
std::int64_t levels_paid(std::int64_t points) {
  const std::vector<Json> prizes = level_prizes();
  std::int64_t paid = 0;
  for (std::size_t n = 1; n < level_points.size(); ++n) {
    if (n < prizes.size() && prizes[n] && points >= level_points[n]) ++paid;
  }
  return paid;
}

std::vector<Json> winners(const World& world, const Fixture& fixture) {
  std::vector<std::pair<std::int64_t, const Player*>> standing;
  for (const auto& [id, player] : world.players) standing.emplace_back(points_of(world, player, fixture), &player);
  // Only the points are compared, and a stable sort leaves equal players in the order of the
  // world's table. In a clan tournament all members of an alliance tie in this way.
  std::stable_sort(standing.begin(), standing.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Json> rows;
  for (std::size_t place = 0; place < std::min(standing.size(), most_winners); ++place) {
    const auto& [points, player] = standing[place];
    const Alliance& alliance = world.alliance_of(player->id);
    rows.push_back(parsed(JsonObject()
                              .set("place", place + 1)
                              .set("flag", alliance.flag.empty() ? std::string("0000000000") : alliance.flag)
                              .set("alias", alliance.alias)
                              .set("name", player->profile.nickName)
                              .set("points", points)));
  }
  return rows;
}

/// The box under a decorated tree: one of the jewels now and then, else a purse of resources.
JsonObject new_year_gift(Call& call, Player& player) {
  constexpr int thing_chance = 30;  // Percent.
  // All the decorations are checked before the first is taken, so a refusal costs nothing.
  for (const auto& [decoration, count] : new_year::gift_price) {
    if (player.items.items.of(decoration) < count) return refusal();
  }
  for (const auto& [decoration, count] : new_year::gift_price) player.items.items[decoration] -= count;
  JsonObject reply = success();
  const auto& things = call.realm.reference.things;
  // The test for an empty table comes first: otherwise the draw below would run from 0 to -1 and
  // there would be no entry to choose.
  if (!things.empty() && call.realm.random.between(1, 100) <= thing_chance) {
    auto chosen = things.begin();
    std::advance(chosen, call.realm.random.between(0, static_cast<int>(things.size()) - 1));
    ++player.things.list[chosen->first];
    reply.set("thing", chosen->first).set("things", player.things);
  } else {
    player.res["gold"] += 50'000;
    player.res["wood"] += 20'000;
    player.res["food"] += 20'000;
    reply.set("resources", player.res);
  }
  call.realm.push(player.id, "update_rss");
  return reply.set("items", player.items.items);
}

/// Fifty flowers for a few potions and one of the jewels, which are the player's at once.
JsonObject spring_reward(Call& call, Player& player) {
  constexpr ItemId flower = 2010;
  constexpr Amount price = 50;
  if (player.items.items.of(flower) < price) return refusal();
  player.items.items[flower] -= price;
  // The first two reference items with ids from 30 to 39, two of each. With fewer such rows the
  // player simply gets fewer kinds.
  ItemCounts items;
  for (const auto& [id, row] : call.realm.reference.items) {
    if (id >= 30 && id < 40 && items.size() < 2) items[id] = 2;
  }
  for (const auto& [id, count] : items) player.items.items[id] += count;
  Table<ThingId, Amount> things;
  if (!call.realm.reference.things.empty()) things[call.realm.reference.things.begin()->first] = 1;
  for (const auto& [id, count] : things) player.things.list[id] += count;
  // Sends only what was added, unlike the new year gift, which sends the full holdings.
  return success().set("item_add", items).set("thing_add", things);
}

/// Everyone who has brewed, and the player even before.
std::vector<Json> halloween_ratings(const World& world, const Player& asking) {
  std::vector<Json> rows;
  for (const auto& [id, player] : world.players) {
    const HalloweenRow& row = player.events.halloween;
    // The asking player is listed even with 0 points. Rows follow the world's table and are not
    // sorted by points.
    if (row.points == 0 && id != asking.id) continue;
    rows.push_back(parsed(JsonObject()
                              .set("id", id)
                              .set("name", player.profile.nickName)
                              .set("points", row.points)
                              .set("reward", row.reward)));
  }
  return rows;
}

/// A player's place among the brewers, from 1.
std::int64_t halloween_place(const World& world, const Player& player) {
  // One more than the number of players with strictly more points, so equals share a place: 300,
  // 200, 200 and 100 points give places 1, 2, 2 and 4.
  std::int64_t place = 1;
  for (const auto& [id, other] : world.players) {
    if (other.events.halloween.points > player.events.halloween.points) ++place;
  }
  return place;
}

JsonObject halloween_info(Call& call, Player& player) {
  return success()
      .set("points", player.events.halloween.points)
      .set("ratings", halloween_ratings(call.realm.world, player))
      .set("items", player.items);
}

/// The richest recipe that the ingredients allow.
JsonObject halloween_mix(Call&, Player& player) {
  const auto recipe = halloween::recipe_for(player.items.items);
  if (!recipe) return refusal();
  // The amounts in the recipe stand in the same order as the ingredients, so one index serves
  // both.
  for (std::size_t i = 0; i < halloween::ingredients.size(); ++i) {
    const ItemId id = halloween::ingredients[i];
    player.items.items[id] -= recipe->takes[i];
    // Used up ingredients leave the table. So does an entry that the subscript above has just
    // created for an ingredient the player did not have.
    if (player.items.items[id] <= 0) player.items.items.erase(id);
  }
  player.events.halloween.points += recipe->points;
  return success().set("points", player.events.halloween.points).set("items", player.items);
}

/// Once the night is over, each brewer's prize by place: gold and food for all, rubies and a jewel for the first three.
JsonObject halloween_reward(Call& call, Player& player) {
  HalloweenRow& row = player.events.halloween;
  // Refused up to and including the last second, to players without points, and to those whose
  // prize is already recorded.
  if (call.realm.now_seconds() <= halloween::end_time || row.points == 0 || row.reward > 0) return refusal();
  const std::int64_t place = halloween_place(call.realm.world, player);
  // Falls from 10 for the first place to 1 for the tenth, and stays at 1 below that. The first
  // place gets 200,000 gold, 100,000 food and 3 of item 30; the fourth has a share of 7 and gets
  // 140,000, 70,000 and 2.
  const std::int64_t share = std::max<std::int64_t>(1, 11 - place);
  player.res["gold"] += 20'000 * share;
  player.res["food"] += 10'000 * share;
  player.items.items[30] += 1 + share / 4;
  if (place <= 3) {
    // 300, 200 and 100 rubies for places 1, 2 and 3.
    player.res["ruby"] += 100 * (4 - place);
    const auto& things = call.realm.reference.things;
    if (!things.empty()) ++player.things.list[things.begin()->first];
  }
  // Places start at 1, so storing the place also marks the prize as taken and blocks a second
  // claim.
  row.reward = place;
  call.realm.push(player.id, "update_rss");
  return success().set("items", player.items).set("things", player.things).set("resources", player.res);
}

/// One bottle poured into a column of the drop board.
JsonObject pour_drop(Call& call, Player& player) {
  const std::int64_t column = call.number("target");
  // The column is checked here, before it is narrowed to int and used to find the item that stores
  // its level.
  if (call.number("id") != drop::bottle || column < 1 || column > drop::columns) return refusal();
  // The fill level of a column is kept as an item count among the player's items, so the reply
  // with the items shows the board as well.
  Amount& level = player.items.items[drop::level_item(static_cast<int>(column))];
  if (player.items.items.of(drop::bottle) < 1 || level >= drop::total) return refusal();
  if (--player.items.items[drop::bottle] == 0) player.items.items.erase(drop::bottle);
  level = drop::poured(level);
  return success().set("items", player.items);
}

// Lists every fixture, including those that are over, with its offsets turned into absolute
// seconds.
JsonObject game_events(Call& call, Player& player) {
  const Seconds from = calendar_of(call.realm, player);
  std::vector<Json> events;
  for (const Fixture& fixture : calendar) {
    events.push_back(parsed(JsonObject()
                                .set("name", std::string(fixture.name))
                                .set("type", std::string(fixture.type))
                                .set("start", from + fixture.start)
                                .set("end", from + fixture.end)));
  }
  return success().set("events", events);
}

JsonObject game_event_info(Call& call, Player& player) {
  const Fixture* fixture = fixture_named(call.suffix);
  // An unknown name is refused before calendar_of(), so it does not start the player's calendar.
  if (!fixture) return refusal();
  const Seconds from = calendar_of(call.realm, player);
  const World& world = call.realm.world;
  const std::int64_t points = points_of(world, player, *fixture);
  JsonObject reply = success();
  // Here the reward is the number of paid levels from levels_paid(), not an amount.
  reply.set("member", parsed(JsonObject().set("points", points).set("reward", levels_paid(points))));
  reply.set(
      "config",
      parsed(
          JsonObject().set("lvl_points", level_points).set("lvl_prize", level_prizes()).set("prize", place_prizes())));
  // Winners appear from the end second on. For tour_merchant that is at once, since it ended two
  // days before the calendar moment. The standing is taken from what players have at the time of
  // the request.
  if (call.realm.now_seconds() >= from + fixture->end) reply.set("winners", winners(world, *fixture));
  return reply;
}

}  // namespace

// The only name here that is visible outside; the handlers stay in the unnamed namespace and are
// reached through the routes.
void add_event_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.game_events, game_events);
  routes.on(cgi.game_event_info, game_event_info);
  routes.on(cgi.gift.get_new_year_gift_user, new_year_gift);
  routes.on(cgi.users.get_reward_spring, spring_reward);
  routes.on(cgi.users.useItemEvent03, pour_drop);
  routes.on(cgi.users.get_info_halloween, halloween_info);
  routes.on(cgi.users.set_mix_halloween, halloween_mix);
  routes.on(cgi.users.get_reward_halloween, halloween_reward);
}

}  // namespace brisolt::server
