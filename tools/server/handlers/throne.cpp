/*
 * Shows who holds the throne, lets the holding alliance hand out titles, and lists past takings.
 * The handlers share the realm's one throne record, and holder_of decides from its clan and end
 * time whether it counts as held. The emperor has to be named before any other title, and naming
 * one also adds the entry that history later lists.
 */
#include "server/world/throne.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

/// Null while the throne is free or its time is up.
const Alliance* holder_of(const Realm& realm) {
  const Throne& throne = realm.world.throne;
  // Clan 0 stands for a free throne. The end time itself is already too late: with until at 500,
  // the throne is held at 499 and free at 500.
  if (throne.clan == 0 || throne.until <= realm.now_seconds()) return nullptr;
  return realm.world.alliances.get(throne.clan);
}

// The short form of a player that both the title list and the candidate list send, so a change
// here reaches both replies.
JsonObject member(const Player& player) {
  return JsonObject().set("name", player.profile.nickName).set("skin", player.profile.skin);
}

JsonObject throne_info(Call& call, Player&) {
  const Realm& realm = call.realm;
  const Alliance* holder = holder_of(realm);
  JsonObject titles;
  if (holder) {
    for (const auto& [title, id] : realm.world.throne.titles) {
      // A title whose player can no longer be found is left out of the reply. Without a holder the
      // loop does not run at all, so titles still on record are not shown.
      if (const Player* player = realm.world.players.get(id)) titles.set(std::to_string(title), member(*player));
    }
  }
  // A throne without a holder is sent as flag "---", time 0, clan 0 and no titles. Otherwise time
  // is what remains: until 5000 with now at 4400 gives 600.
  return success().set("throne", JsonObject()
                                     .set("flag", holder ? holder->flag : std::string("---"))
                                     .set("time", holder ? realm.world.throne.until - realm.now_seconds() : 0)
                                     .set("titles", titles)
                                     .set("clan", holder ? holder->id : 0));
}

/// Only a member of the holding alliance sees its members and names the titles.
bool may_assign(const Realm& realm, const Player& caller) {
  const Alliance* holder = holder_of(realm);
  return holder && caller.profile.alliance == holder->id;
}

JsonObject candidates(Call& call, Player& caller) {
  // Being in the holding alliance is not enough: the clan in the request must also match the
  // throne's, so a request that names another clan is refused.
  if (!may_assign(call.realm, caller) || call.number("clan") != call.realm.world.throne.clan) return refusal();
  JsonObject list;
  for (const auto& [id, player] : call.realm.world.players) {
    if (player.profile.alliance == caller.profile.alliance) list.set(std::to_string(id), member(player));
  }
  return success().set("list", list);
}

/// The token in the body must be the sender's own.
bool is_sender(const Call& call, const Player& caller) { return call.text("did") == caller.account.did; }

// Serves both assigning routes: one fixes the title to emperor, the other takes it from the
// request. That is why the range of title is checked here.
JsonObject assign(Call& call, Player& caller, int title) {
  Realm& realm = call.realm;
  Throne& throne = realm.world.throne;
  const Player* chosen = realm.world.players.get(call.number("userId"));
  // chosen is tested for null before its profile is read, so those terms must keep their order. A
  // title that is already held is refused, and any title but emperor is refused until an emperor
  // is on record.
  if (!is_sender(call, caller) || !may_assign(realm, caller) || !chosen ||
      chosen->profile.alliance != caller.profile.alliance || title < emperor || title > last_title ||
      throne.titles.contains(title) || (title != emperor && !throne.titles.contains(emperor))) {
    return refusal();
  }
  // The check above goes by title, this one by player: whoever already holds a title cannot get a
  // second.
  for (const auto& [held, holder] : throne.titles) {
    if (holder == chosen->id) return refusal();
  }
  throne.titles[title] = chosen->id;
  if (title == emperor) {
    const Alliance& alliance = *holder_of(realm);
    // The entry carries the flag, alias and names along with the ids, so history can answer from
    // it without looking up the alliance or the player.
    throne.history.push_back({.time = realm.now_seconds(),
                              .clan = alliance.id,
                              .flag = alliance.flag,
                              .alias = alliance.alias,
                              .name = alliance.name,
                              .king = chosen->profile.nickName,
                              .kingId = chosen->id});
  }
  return success();
}

JsonObject history(Call& call, Player&) {
  std::vector<JsonObject> rows;
  for (const ThroneTaking& taking : call.realm.world.throne.history) {
    rows.push_back(JsonObject()
                       .set("time", taking.time)
                       .set("flag", taking.flag)
                       .set("alias", taking.alias)
                       .set("clan", taking.name)
                       .set("clanId", taking.clan)
                       .set("king", taking.king)
                       .set("kingId", taking.kingId));
  }
  return success().set("throne", rows);
}

}  // namespace

void add_throne_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.throne.get_throne_info, throne_info);
  routes.on(cgi.throne.get_list_clan, candidates);
  routes.on(cgi.throne.set_throne_king, [](Call& call, Player& caller) { return assign(call, caller, emperor); });
  routes.on(cgi.throne.set_throne_dignity,
            [](Call& call, Player& caller) { return assign(call, caller, static_cast<int>(call.number("title"))); });
  routes.on(cgi.throne.get_list_history, history);
}

}  // namespace brisolt::server
