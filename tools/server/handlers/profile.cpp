/*
 * Shows player profiles and statistics, builds the rankings, and handles what a player wears and
 * is called: things, skins and the nickname. The reading handlers choose a player through
 * card_owner() or go over all of them, and put the reply together from the world as it stands,
 * with no stored ranking. The changing handlers make their checks first and take payment last, so
 * a refusal leaves the player as he was. A thing worn stays in things.list, and things.slots
 * records only where it is worn.
 */
#include <algorithm>
#include <ranges>

#include "engine/base/utf8.h"
#include "profile/rules/profile_rules.h"
#include "server/handlers/alliance_members.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"

namespace brisolt::server {
namespace {

JsonObject statistic_of(const Player& player) {
  const Statistic& numbers = player.statistic;
  return JsonObject()
      .set("userId", player.id)
      .set("nickName", player.profile.nickName)
      .set("level", player.profile.level)
      .set("exp", player.profile.exp)
      .set("battles", numbers.battles)
      .set("victory", numbers.victory)
      .set("damage", numbers.damage)
      .set("siege", numbers.siege)
      .set("robGold", numbers.robGold)
      .set("killedNpc", numbers.killedNpc)
      .set("produced", numbers.produced)
      .set("sold", numbers.sold)
      .set("gathered", numbers.gathered);
}

/// Null for an id that is nobody's; the caller's own card without one.
const Player* card_owner(Call& call, const Player& caller) {
  if (call.suffix.empty()) return &caller;
  return call.realm.world.players.get(call.suffix_number());
}

// The common part of the player's own profile and of the one shown to others; enemy_profile() adds
// the alliance to it.
JsonObject profile_of(Realm& realm, const Player& player) {
  JsonObject reply = success();
  reply.set("profile", player.profile)
      .set("castle", player.castle_level())
      .set("power", power_of(realm, player))
      .set("things", player.things)
      .set("achievements", player.statistic.medals);
  // Without a photo the field is left out, not sent empty.
  if (!player.avatar.empty()) reply.set("u_ava", player.avatar);
  return reply;
}

JsonObject info_user(Call& call, Player& caller) {
  const Player* owner = card_owner(call, caller);
  if (!owner) return refusal();
  return success().set("statistic", statistic_of(*owner));
}

JsonObject enemy_profile(Call& call, Player& caller) {
  const Player* owner = card_owner(call, caller);
  if (!owner) return refusal();
  JsonObject reply = profile_of(call.realm, *owner);
  const Alliance& alliance = call.realm.world.alliance_of(owner->id);
  reply.set("clan", alliance.id);
  // Id 0 means no alliance. "clan" is then still sent, as 0, but without flag and alias.
  if (alliance.id != 0) reply.set("flag", alliance.flag).set("alias", alliance.alias);
  return reply;
}

/// A list of {ali, flg, nam, pwr}, strongest first.
template <typename Measure>
std::vector<JsonObject> ranked(Realm& realm, Measure measure) {
  // The measure is taken once for each player before sorting, not again in every comparison. The
  // pointers refer to the realm's own records, which do not change while the list is built.
  std::vector<std::pair<Amount, const Player*>> order;
  for (const auto& [id, player] : realm.world.players) order.emplace_back(measure(player), &player);
  // A stable sort by value alone: players with equal values keep the order in which the realm
  // holds them.
  std::ranges::stable_sort(order, std::greater<>{}, &std::pair<Amount, const Player*>::first);
  std::vector<JsonObject> rows;
  for (const auto& [value, player] : order) {
    // Players without an alliance are ranked as well, with an empty alias and the flag "0".
    const Alliance& alliance = realm.world.alliance_of(player->id);
    rows.push_back(JsonObject()
                       .set("ali", alliance.id ? alliance.alias : std::string())
                       .set("flg", alliance.id ? alliance.flag : std::string("0"))
                       .set("nam", player->profile.nickName)
                       .set("pwr", value));
  }
  return rows;
}

// Goes through all players for every alliance, so 50 alliances and 1000 players mean 50000
// membership checks. power_of() runs only for members. An alliance without any is listed with
// power 0.
std::vector<JsonObject> alliances_by_power(Realm& realm) {
  std::vector<std::pair<Amount, const Alliance*>> order;
  for (const auto& [id, alliance] : realm.world.alliances) {
    Amount power = 0;
    for (const auto& [player_id, player] : realm.world.players) {
      if (player.profile.alliance == id) power += power_of(realm, player);
    }
    order.emplace_back(power, &alliance);
  }
  std::ranges::stable_sort(order, std::greater<>{}, &std::pair<Amount, const Alliance*>::first);
  std::vector<JsonObject> rows;
  rows.reserve(order.size());
  for (const auto& [power, alliance] : order) {
    rows.push_back(JsonObject()
                       .set("ali", alliance->alias)
                       .set("flg", alliance->flag)
                       .set("nam", alliance->name)
                       .set("pwr", power));
  }
  return rows;
}

// A thing may allow several slots. One that is missing from the reference tables fits nowhere.
bool fits(const Realm& realm, ThingId thing, int slot) {
  const ThingRow* row = realm.reference.things.get(thing);
  return row && std::ranges::find(row->target, slot) != row->target.end();
}

JsonObject put_on(Call& call, Player& player) {
  const int slot = static_cast<int>(call.number("slot"));
  const ThingId thing = static_cast<ThingId>(call.number("idThing"));
  // The thing must be owned at least once. Wearing it does not lower this count.
  if (player.things.list.of(thing) < 1 || !fits(call.realm, thing, slot)) return refusal();
  // A thing is worn in no more slots than the player has of it: the one worn longest elsewhere comes off.
  Amount elsewhere = 0;
  // Counts the other slots that hold this thing; each comparison adds 1 or 0. The target slot is
  // left out because it is about to be overwritten anyway.
  for (const auto& [other, worn] : player.things.slots) elsewhere += other != slot && worn == thing;
  for (auto& [other, worn] : player.things.slots) {
    // One copy must be left for the target slot. With two copies worn in slots 1 and 2 and slot 3
    // asked for, elsewhere is 2: one slot is emptied, elsewhere drops to 1, and the loop stops.
    // The thing is then worn twice again.
    if (elsewhere < player.things.list.of(thing)) break;
    if (other != slot && worn == thing) {
      // 0 marks an empty slot. The entry itself stays, so the table can be changed in the middle
      // of the loop.
      worn = 0;
      --elsewhere;
    }
  }
  // Whatever was in this slot is simply replaced; it remains in the player's list of things.
  player.things.slots[slot] = thing;
  return success().set("things", player.things);
}

JsonObject take_off(Call& call, Player& player) {
  const int slot = static_cast<int>(call.number("slot"));
  const auto worn = player.things.slots.find(slot);
  // A slot that was never used has no entry and one that was emptied holds 0; both count as having
  // nothing to take off.
  if (worn == player.things.slots.end() || worn->second == 0) return refusal();
  worn->second = 0;
  return success().set("things", player.things);
}

constexpr int name_taken = 35;
constexpr int name_refused = 41;

bool is_skin_listed(const Realm& realm, int skin) { return realm.reference.skins.get(skin) != nullptr; }

JsonObject buy_skin(Call& call, Player& player) {
  const int skin = static_cast<int>(call.suffix_number());
  const SkinRow* row = call.realm.reference.skins.get(skin);
  auto& owned = player.profile.skins;
  // pay() stands last in the condition, so rubies are taken only for a listed skin that the player
  // does not own yet.
  if (!row || std::ranges::find(owned, skin) != owned.end() || !pay(player, {{"ruby", row->price}})) return refusal();
  // owned refers to the list in the profile, so this stores the purchase. The skin worn does not
  // change until set_skin() is called.
  owned.push_back(skin);
  return success().set("resources", player.res).set("skins", owned);
}

JsonObject set_skin(Call& call, Player& player) {
  const int skin = static_cast<int>(call.suffix_number());
  const auto& owned = player.profile.skins;
  // Owning a skin is not enough: one that is no longer in the reference tables cannot be put on.
  if (!is_skin_listed(call.realm, skin) || std::ranges::find(owned, skin) == owned.end()) return refusal();
  player.profile.skin = skin;
  return success();
}

/// A potion pays for it if the player has one, else rubies. A name taken in another case is taken; the player's own
/// may change its case. Names that stood alike before this rule stay as they are.
JsonObject set_name(Call& call, Player& player) {
  const std::string name = call.suffix;
  // Two codes let the client tell a name that is not allowed from one that is taken.
  if (!is_valid_nickname(name)) return refusal(name_refused);
  for (const auto& [id, other] : call.realm.world.players) {
    // The player's own record is skipped; otherwise changing "Anna" to "ANNA" would count as taken
    // by himself.
    if (id != player.id && utf8::folds_alike(other.profile.nickName, name)) return refusal(name_taken);
  }
  // Payment follows the checks of the name, so a refused name costs nothing. Rubies are tried only
  // when no potion could be taken, and the request fails if neither is enough.
  if (!take_item(player, rename_potion) && !pay(player, {{"ruby", rename_rubies}})) return refusal();
  player.profile.nickName = name;
  // The rank stays with the player's id: the name is only what the alliance's card shows.
  if (own_rank(call.realm, player) == Rank::leader) own_alliance(call.realm, player)->leader = name;
  // Built after the renaming, so the profile in the reply already carries the new name.
  const UserInfo user{.id = player.id, .profile = player.profile};
  return success().set("items", player.items.items).set("resources", player.res).set("user", user);
}

}  // namespace

void add_profile_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.get_info_user, info_user);
  routes.on(cgi.users.getInfoProfile, [](Call& call, Player& player) { return profile_of(call.realm, player); });
  routes.on(cgi.users.getInfoEnemyProfile, enemy_profile);
  // The rankings take no notice of who asks. Damage and castle level are each served by two
  // routes, here and under cgi.raitings, with the same content.
  routes.on(cgi.users.get_damage_statistic, [](Call& call, Player&) {
    return success().set("damage", ranked(call.realm, [](const Player& player) { return player.statistic.damage; }));
  });
  routes.on(cgi.users.get_castle_statistic, [](Call& call, Player&) {
    return success().set(
        "castle", ranked(call.realm, [](const Player& player) { return static_cast<Amount>(player.castle_level()); }));
  });
  routes.on(cgi.users.toSlot, put_on);
  routes.on(cgi.users.removeFromSlot, take_off);
  routes.on(cgi.raitings.get_damage, [](Call& call, Player&) {
    return success().set("damage", ranked(call.realm, [](const Player& player) { return player.statistic.damage; }));
  });
  routes.on(cgi.raitings.get_user_power, [](Call& call, Player&) {
    // The power is not a stored number: it is worked out from the realm, which is why this measure
    // captures the call.
    return success().set("user_power",
                         ranked(call.realm, [&call](const Player& player) { return power_of(call.realm, player); }));
  });
  routes.on(cgi.raitings.get_castle, [](Call& call, Player&) {
    return success().set(
        "castle", ranked(call.realm, [](const Player& player) { return static_cast<Amount>(player.castle_level()); }));
  });
  routes.on(cgi.raitings.get_clan_power,
            [](Call& call, Player&) { return success().set("clan_power", alliances_by_power(call.realm)); });
  routes.on(cgi.users.buy_skin, buy_skin);
  routes.on(cgi.users.set_skin, set_skin);
  routes.on(cgi.users.set_name, set_name);
}

}  // namespace brisolt::server
