/*
 * Answers the alliance requests of players: founding, joining, ranks, expulsion, gold, tax and
 * logs. Membership lives in each player's profile, while the alliance stores only rank codes, so
 * `described` works out members, power and count afresh from the players. Handlers check rights
 * through `may`, `answerable` or `subordinate` before they change the world, then log with `note`
 * and push a message to another player where one is affected. Ranks compare by value, and the
 * smaller one stands higher. `add_alliance_handlers` binds the handlers to their routes.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "alliance/rules/alliance_card.h"
#include "alliance/rules/flag_choice.h"
#include "alliance/rules/founding.h"
#include "alliance/rules/member_list.h"
#include "core/helpers/plain_texts.h"
#include "server/handlers/alliance_members.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "ui/kit/rules/flag_code.h"

namespace brisolt::server {
namespace {

// The refusals, as the client tells them apart.
constexpr int name_taken = 22;
constexpr int tag_taken = 21;
constexpr int short_of_gold = 19;
// `create` also gives this for a tag or flag that fails its check.
constexpr int bad_name = 41;

/// The rank stored for a member, a newbie when none is.
PermissionCode code_of(const Alliance& alliance, Id member) {
  const int* code = alliance.permission.get(member);
  if (code) return PermissionCode{*code};
  return codes::newbie;
}

// Empty when the stored code stands for no rank.
std::optional<Rank> rank_in(const Alliance& alliance, Id member) { return c2s_right(code_of(alliance, member)); }

/// With the figures that follow from its members. Each rank is the member's by id; the leader's name is shown as it
/// stands now.
Alliance described(Realm& realm, Alliance alliance) {
  // The figures are added to what the copy already holds, so pass a stored alliance and not the
  // result of an earlier call. The stored one stays as it is.
  for (const auto& [id, player] : realm.world.players) {
    if (player.profile.alliance != alliance.id) continue;
    alliance.members.push_back(Json::parse(to_json(id)));
    alliance.power += power_of(realm, player);
    const PermissionCode code = code_of(alliance, id);
    // Writes the fallback into the copy as well, so that a member without a stored code still
    // shows up in `permission`.
    alliance.permission[id] = code.value;
    // If no member holds the leader's code, the stored name stands.
    if (code == codes::leader) alliance.leader = player.profile.nickName;
    ++alliance.quantity;
  }
  return alliance;
}

// `otherwise` is the answer when there is no such alliance: a player's own lookup then succeeds
// without a "clan", while a lookup by id is refused.
JsonObject info_of(Realm& realm, Id id, const JsonObject& otherwise) {
  const Alliance* alliance = realm.world.alliances.get(id);
  return alliance ? success().set("clan", described(realm, *alliance)) : otherwise;
}

/// Those whose name holds the text, the strongest first.
std::vector<Alliance> ranking(Realm& realm, std::string_view part_of_name = "") {
  std::vector<Alliance> found;
  for (const auto& [id, alliance] : realm.world.alliances) {
    // An empty text is found in any name, which is how the top list gets all alliances. Each match
    // walks all players once in `described`.
    if (alliance.name.find(part_of_name) != std::string::npos) found.push_back(described(realm, alliance));
  }
  // Alliances of equal power keep the order of the table.
  std::ranges::stable_sort(found, std::greater(), &Alliance::power);
  return found;
}

// True only for a player in an existing alliance, since `own_rank` is empty otherwise. Callers
// rely on this when they use `own_alliance` without a test. `Rank::free` is turned away before its
// role is looked up.
bool may(Realm& realm, const Player& player, Right right) {
  const auto rank = own_rank(realm, player);
  return rank && *rank != Rank::free && ROLES(*rank).may(right);
}

// Stamps the date itself, so callers leave it out. The types in use are 1 for gold moved, 2 for a
// member accepted, 3 for one expelled, 4 for a new rank, 5 for a departure, 6 for the tax and 7
// for the recruiting level.
void note(Realm& realm, Id alliance, AllianceLogEntry entry) {
  entry.date = realm.now_seconds();
  realm.world.alliance_logs.push_back({alliance, std::move(entry)});
}

// Counts profiles and not the codes in `permission`, because the profile decides who belongs.
int member_count(Realm& realm, Id alliance) {
  return static_cast<int>(std::ranges::count_if(
      realm.world.players, [alliance](const auto& entry) { return entry.second.profile.alliance == alliance; }));
}

// Called once a player has joined or founded an alliance, so that requests to other alliances do
// not linger.
void drop_requests_of(World& world, Id player) {
  world.join_requests.erase_if([player](const JoinRequest& request) { return request.owner == player; });
}

JsonObject send_request(Call& call, Player& player) {
  Alliance* alliance = call.realm.world.alliances.get(call.suffix_number());
  if (!alliance || player.profile.alliance != 0) return refusal();
  const int level = player.castle_level();
  // `open` is the castle level an applicant needs, and 0 or less means closed. With `open` at 12,
  // a castle of level 11 is refused and one of level 12 may pass. `castle_to_join` holds whatever
  // the alliance asks.
  if (level < castle_to_join || alliance->open <= 0 || alliance->open > level) return refusal();
  if (member_count(call.realm, alliance->id) >= alliance->maxQuantity) return refusal();
  auto& requests = call.realm.world.join_requests;
  // A repeated request replaces the earlier one under a new id, so a player has at most one per
  // alliance. Requests to other alliances stay.
  requests.erase_if(
      [&](const JoinRequest& request) { return request.owner == player.id && request.target == alliance->id; });
  requests.push_back({.id = call.realm.world.new_id(),
                      .owner = player.id,
                      .target = alliance->id,
                      .nameSender = player.profile.nickName,
                      .skinSender = player.profile.skin});
  return success();
}

JsonObject list_request(Call& call, Player& player) {
  const Id id = call.suffix_number();
  const Alliance* alliance = call.realm.world.alliances.get(id);
  if (!alliance) return refusal();
  const Alliance shown = described(call.realm, *alliance);
  std::vector<MemberProfile> profiles;
  for (const auto& [member, other] : call.realm.world.players) {
    if (other.profile.alliance == id) profiles.push_back({other.profile.nickName, other.profile.skin, member});
  }
  std::vector<JoinRequest> requests;
  // Outsiders, and members without the right, get the same reply with an empty list of requests
  // instead of a refusal.
  if (player.profile.alliance == id && may(call.realm, player, Right::getRequests)) {
    std::ranges::copy_if(call.realm.world.join_requests, std::back_inserter(requests),
                         [id](const JoinRequest& request) { return request.target == id; });
  }
  return success().set("profiles", profiles).set("permission", shown.permission).set("requests", requests);
}

/// The request that the player may answer, by its id, and the alliance that it asks.
JoinRequest* answerable(Call& call, Player& player, Right right) {
  // The alliance named by the client must be the player's own, and the request must be addressed
  // to it as well; knowing a request's id is not enough. The result points into the stored list,
  // so it must not be used after entries are removed.
  if (!may(call.realm, player, right) || call.number("idClan") != player.profile.alliance) return nullptr;
  auto& requests = call.realm.world.join_requests;
  const auto found = std::ranges::find_if(requests, [&](const JoinRequest& request) {
    return request.id == call.suffix_number() && request.target == player.profile.alliance;
  });
  return found == requests.end() ? nullptr : &requests.at(static_cast<std::size_t>(found - requests.begin()));
}

JsonObject accept_request(Call& call, Player& player) {
  JoinRequest* request = answerable(call, player, Right::acceptInvitation);
  if (!request) return refusal();
  Player* joiner = call.realm.world.players.get(request->owner);
  // A request was found, so `may` has already shown that this alliance exists.
  Alliance& alliance = *own_alliance(call.realm, player);
  // Things may have changed since the request was sent: the applicant may have joined elsewhere or
  // the places may be filled. With `maxQuantity` at 30, a count of 29 lets one more in and 30 does
  // not. A refusal here leaves the request in the list.
  if (!joiner || joiner->profile.alliance != 0 || member_count(call.realm, alliance.id) >= alliance.maxQuantity) {
    return refusal();
  }
  joiner->profile.alliance = alliance.id;
  alliance.permission[joiner->id] = codes::newbie.value;
  // This removes the entry that `request` points to, so the owner's id is taken from `joiner` from
  // here on.
  drop_requests_of(call.realm.world, joiner->id);
  note(call.realm, alliance.id, {.type = 2, .sender = player.profile.nickName, .accept = joiner->profile.nickName});
  call.realm.push(joiner->id, "change_alliance");
  return success();
}

JsonObject reject_request(Call& call, Player& player) {
  JoinRequest* request = answerable(call, player, Right::rejectInvitation);
  if (!request) return refusal();
  // Copied first, because `request` points into the list that is about to be changed.
  const Id id = request->id;
  call.realm.world.join_requests.erase_if([id](const JoinRequest& entry) { return entry.id == id; });
  return success();
}

/// The member that the player may re-rank or expel by that list of the player's role, and that member's rank.
Player* subordinate(Call& call, Player& player, const std::vector<PermissionCode> Role::*list, Rank& rank) {
  // `own` being set also means that the alliance exists, which the later use of `own_alliance`
  // depends on. Players cannot pick themselves.
  const auto own = own_rank(call.realm, player);
  Player* member = call.realm.world.players.get(call.suffix_number());
  if (!own || !member || call.number("idClan") != player.profile.alliance) return nullptr;
  if (member->profile.alliance != player.profile.alliance || member->id == player.id) return nullptr;
  const auto found = rank_in(described(call.realm, *own_alliance(call.realm, player)), member->id);
  // Only members strictly below the player qualify, and their rank must also be in the given list
  // of the player's role. `rank` is written on success alone.
  if (!found || *found <= *own || !Role::names(ROLES(*own).*list, *found)) return nullptr;
  rank = *found;
  return member;
}

JsonObject set_rights(Call& call, Player& player) {
  Rank rank{};
  Player* member = subordinate(call, player, &Role::setRights, rank);
  const auto wanted = c2s_right(PermissionCode{static_cast<int>(call.number("permission"))});
  // `member` has to be tested first: only when it is set is `own_rank` known to hold a value. The
  // new rank must lie strictly below the player's own, so a leader cannot appoint a second leader
  // this way.
  if (!member || !wanted || *wanted == Rank::free || *wanted <= *own_rank(call.realm, player)) return refusal();
  // Stores the code that belongs to the rank, not the number the client sent.
  own_alliance(call.realm, player)->permission[member->id] = s2c_right(*wanted).value;
  note(call.realm, player.profile.alliance,
       {.type = 4,
        .sender = player.profile.nickName,
        .accept = member->profile.nickName,
        .param = static_cast<double>(s2c_right(*wanted).value)});
  call.realm.push(member->id, "hange_right_in_alliance");
  return success();
}

// The player must be in an existing alliance. The alliance is fetched before the profile is
// cleared, as it is found through that profile. Finding a new leader is left to the caller.
void leave_alliance(Realm& realm, Player& player) {
  Alliance& alliance = *own_alliance(realm, player);
  alliance.permission.erase(player.id);
  player.profile.alliance = 0;
}

JsonObject exclude(Call& call, Player& player) {
  Rank rank{};
  Player* member = subordinate(call, player, &Role::exclude, rank);
  if (!member) return refusal();
  // `subordinate` has made sure that both are in the same alliance, so the entry goes into the log
  // the member is leaving.
  note(call.realm, player.profile.alliance,
       {.type = 3, .sender = player.profile.nickName, .accept = member->profile.nickName});
  leave_alliance(call.realm, *member);
  call.realm.push(member->id, "change_alliance");
  return success();
}

JsonObject leave(Call& call, Player& player) {
  Alliance* alliance = own_alliance(call.realm, player);
  if (!alliance) return refusal();
  // Must be read before `leave_alliance`, which erases the rank. The pointer to the alliance
  // outlives that call, since only the member's ties are cut.
  const bool led = own_rank(call.realm, player) == Rank::leader;
  note(call.realm, alliance->id, {.type = 5, .sender = player.profile.nickName});
  leave_alliance(call.realm, player);
  if (!led) return success();

  // The next in rank, the first found of them, leads.
  const Alliance shown = described(call.realm, *alliance);
  Player* heir = nullptr;
  // Starting from `free`, a member has to stand higher than that to inherit. The strict comparison
  // keeps the first of several equals.
  Rank best = Rank::free;
  for (const auto& [id, member] : call.realm.world.players) {
    const auto rank = member.profile.alliance == alliance->id ? rank_in(shown, id) : std::nullopt;
    // Looked up again because the loop sees its entries as const, while `heir` is a pointer to a
    // mutable player.
    if (rank && *rank < best) best = *rank, heir = call.realm.world.players.get(id);
  }
  // With nobody left to lead, the alliance itself goes.
  if (!heir) {
    call.realm.world.alliances.erase(alliance->id);
    return success();
  }
  alliance->leader = heir->profile.nickName;
  alliance->permission[heir->id] = codes::leader.value;
  return success();
}

JsonObject create(Call& call, Player& player) {
  const std::string name = call.suffix;
  const std::string tag = call.text("alias");
  const std::string flag = call.text("flag");
  if (player.profile.alliance != 0 || player.castle_level() < castle_to_found) return refusal();
  // The price is passed where the gold at hand would go, so a lack of gold is not reported here
  // but by `pay` below, with its own code.
  if (founding_fault(flag, name, tag, founding_gold) || !parse_flag_code(flag)) return refusal(bad_name);
  for (const auto& [id, alliance] : call.realm.world.alliances) {
    // Names and tags must match exactly to clash. The first alliance that clashes decides the
    // answer, and within one alliance the name comes before the tag.
    if (alliance.name == name) return refusal(name_taken);
    if (alliance.alias == tag) return refusal(tag_taken);
  }
  // Payment follows the other checks, so a refused founding costs nothing.
  if (!pay(player, {{"gold", founding_gold}})) return refusal(short_of_gold);

  const Id id = call.realm.world.new_id();
  call.realm.world.alliances[id] = {.id = id,
                                    .name = name,
                                    .alias = tag,
                                    .flag = flag,
                                    .motto = call.text("motto"),
                                    .leader = player.profile.nickName,
                                    .maxQuantity = 30,
                                    .tax = 0,
                                    .open = castle_to_join,
                                    .permission = {{player.id, codes::leader.value}}};
  player.profile.alliance = id;
  drop_requests_of(call.realm.world, player.id);
  // The alliance has just been stored, so the refusal is not reached. The resources are sent along
  // because gold was spent.
  return info_of(call.realm, id, refusal()).set("resources", player.res);
}

JsonObject change_motto(Call& call, Player& player) {
  Alliance* alliance = own_alliance(call.realm, player);
  const std::string motto = call.text("motto");
  if (!alliance || !may(call.realm, player, Right::changeMotto) || ulen(motto) > motto_length) return refusal();
  alliance->motto = motto;
  return info_of(call.realm, alliance->id, refusal());
}

JsonObject change_flag(Call& call, Player& player) {
  Alliance* alliance = own_alliance(call.realm, player);
  const std::string flag = call.suffix;
  if (!alliance || !may(call.realm, player, Right::changeFlag) || !parse_flag_code(flag)) return refusal();
  // The right and the flag code are checked before the rubies are taken.
  if (!pay(player, {{"ruby", flag_change_price}})) return refusal();
  alliance->flag = flag;
  return info_of(call.realm, alliance->id, refusal()).set("resources", player.res);
}

JsonObject battle_log(Call& call, Player& player) {
  constexpr int no_alliance = 17;
  // A player without an alliance gets a numbered refusal, while an alliance without battles gets
  // an empty log.
  if (!own_alliance(call.realm, player)) return refusal(no_alliance);
  BattleLog log;
  for (const LoggedBattle& entry : call.realm.world.alliance_battles) {
    if (entry.alliance == player.profile.alliance) log.events.push_back(entry.battle);
  }
  return success().set("blog", log);
}

JsonObject logs(Call& call, Player& player) {
  const Alliance* alliance = own_alliance(call.realm, player);
  // Only the player's own log can be read, even if the id names another existing alliance.
  if (!alliance || alliance->id != call.suffix_number() || !may(call.realm, player, Right::log)) return refusal();
  AllianceLog log;
  // Entries come out in the order `note` added them, the oldest first.
  for (const LoggedEvent& event : call.realm.world.alliance_logs) {
    if (event.alliance == alliance->id) log.events.push_back(event.entry);
  }
  return success().set("logs", log);
}

JsonObject members(Call& call, Player&) {
  const Id id = call.suffix_number();
  // An unknown id is refused and does not pass for an alliance without members.
  if (!call.realm.world.alliances.get(id)) return refusal();
  std::vector<MemberProfile> profiles;
  for (const auto& [member, other] : call.realm.world.players) {
    if (other.profile.alliance == id) profiles.push_back({other.profile.nickName, other.profile.skin, member});
  }
  return success().set("profiles", profiles);
}

JsonObject move_gold(Call& call, Player& player) {
  Alliance* alliance = own_alliance(call.realm, player);
  Player* receiver = call.realm.world.players.get(call.suffix_number());
  const Amount gold = call.number("gold");
  if (!alliance || !may(call.realm, player, Right::moveGold) || !receiver) return refusal();
  // A negative amount would take gold from the receiver and give it to the alliance. Zero passes
  // and is logged. Of 500 in store, moving 200 leaves 300, and 501 is refused.
  if (receiver->profile.alliance != alliance->id || gold < 0 || gold > alliance->gold) return refusal();
  alliance->gold -= gold;
  receiver->res["gold"] += gold;
  note(call.realm, alliance->id,
       {.type = 1,
        .sender = player.profile.nickName,
        .accept = receiver->profile.nickName,
        .param = static_cast<double>(gold)});
  // The player already has an answer to this call, so only another receiver is told by a push.
  if (receiver->id != player.id) call.realm.push(receiver->id, "update_rss");
  return info_of(call.realm, alliance->id, refusal());
}

JsonObject change_tax(Call& call, Player& player) {
  Alliance* alliance = own_alliance(call.realm, player);
  const double tax = std::atof(call.text("tax").c_str());
  // Text that is no number reads as 0 and is judged like a sent 0, while "nan" fails both
  // comparisons. Steps are counted from zero, not from `tax_low`.
  const bool in_steps = tax >= tax_low && tax <= tax_high && std::fmod(tax, tax_step) == 0;
  if (!alliance || !may(call.realm, player, Right::tax) || !in_steps) return refusal();
  alliance->tax = tax;
  note(call.realm, alliance->id, {.type = 6, .sender = player.profile.nickName, .param = tax});
  return success();
}

JsonObject open_recruiting(Call& call, Player& player) {
  Alliance* alliance = own_alliance(call.realm, player);
  const std::int64_t level = call.suffix_number();
  // The range is checked on the 64-bit number, before it is narrowed to `int`. Level 0 is allowed
  // and closes recruiting, as `send_request` refuses while `open` is 0.
  if (!alliance || !may(call.realm, player, Right::open) || level < 0 || level > level_high) return refusal();
  alliance->open = static_cast<int>(level);
  note(call.realm, alliance->id, {.type = 7, .sender = player.profile.nickName, .param = static_cast<double>(level)});
  return success();
}

}  // namespace

// Null when the profile names no existing alliance. The result points at the stored alliance, so
// changes through it last.
Alliance* own_alliance(Realm& realm, const Player& player) {
  return realm.world.alliances.get(player.profile.alliance);
}

// Goes through `described` and so walks all players on each call; keep the result where it is
// needed more than once.
std::optional<Rank> own_rank(Realm& realm, const Player& player) {
  const Alliance* alliance = own_alliance(realm, player);
  if (!alliance) return {};
  return rank_in(described(realm, *alliance), player.id);
}

// Handlers take the id, name, flag or level from the end of the route through `suffix` or
// `suffix_number`, and other values from named fields.
void add_alliance_handlers(Routes& routes) {
  const auto& clan = routes.cgi.clan;
  routes.on(clan.info, [](Call& call, Player&) { return info_of(call.realm, call.suffix_number(), refusal()); });
  routes.on(clan.myinfo,
            [](Call& call, Player& player) { return info_of(call.realm, player.profile.alliance, success()); });
  routes.on(clan.top, [](Call& call, Player&) { return success().set("top", ranking(call.realm)); });
  routes.on(clan.find,
            [](Call& call, Player&) { return success().set("clans", ranking(call.realm, call.text("name"))); });
  routes.on(clan.send_request, send_request);
  routes.on(clan.list_request, list_request);
  routes.on(clan.accept_request, accept_request);
  routes.on(clan.reject_request, reject_request);
  routes.on(clan.set_rights, set_rights);
  routes.on(clan.exclude, exclude);
  routes.on(clan.leave, leave);
  routes.on(clan.create, create);
  routes.on(clan.change_motto, change_motto);
  routes.on(clan.change_flag, change_flag);
  routes.on(clan.get_battle_log, battle_log);
  routes.on(clan.logs, logs);
  routes.on(clan.list, members);
  routes.on(clan.move_gold, move_gold);
  routes.on(clan.change_tax, change_tax);
  routes.on(clan.open, open_recruiting);
  add_alliance_science_handlers(routes);
}

}  // namespace brisolt::server
