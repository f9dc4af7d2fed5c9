/*
 * Lists a player's scouts, raises their skills, switches their watch on and off, sends them out
 * and hands over the player's scout events. The commands that name a scout find it through
 * scout_of and change it in place, so the next listing shows the result. upgrade and opposition
 * finish all their checks before they change anything.
 */
#include "server/handlers/handlers.h"
#include "server/world/espionage.h"

namespace brisolt::server {
namespace {

/// Scouting opens with the castle's fifth level.
constexpr int first_scouting_level = 5;
// Compared letter for letter with the order in opposition, so the spelling has to stay as the
// client sends it. Any other text there means switching on.
constexpr const char* switch_off = "cansel";

// Points into the player's own list, so changes through it last. Null when no scout in that list
// has the id, which callers must test.
Scout* scout_of(Realm& realm, Player& player, Id id) {
  auto& scouts = scouts_of(realm, player);
  const auto found = std::ranges::find(scouts, id, &Scout::id);
  return found == scouts.end() ? nullptr : &*found;
}

/// Timers go to the client as seconds from now.
JsonObject scout_params(Call& call, Player& player) {
  const Seconds now = call.realm.now_seconds();
  std::vector<Json> listed;
  for (const Scout& scout : scouts_of(call.realm, player)) {
    Table<int, Amount> costs;
    for (const auto& [skill, value] : scout.skills) costs[skill] = upgrade_cost(scout, skill);
    // A resting scout counts as busy too, so its target's name is still sent. Only idle and
    // watching scouts get an empty name.
    const bool busy = scout.state != ScoutState::idle && scout.state != ScoutState::watching;
    const std::string action = scout.state == ScoutState::idle       ? "idle"
                               : scout.state == ScoutState::watching ? "watch"
                               : scout.state == ScoutState::resting  ? "rest"
                                                                     : "sortie";
    // The two timers mark their end differently. With now at 100, an end at 130 gives 30 for both,
    // but an end at 100 gives -1 for timer and 0 for timer_ap.
    listed.push_back(Json::parse(JsonObject()
                                     .set("id", scout.id)
                                     .set("state", static_cast<int>(scout.state))
                                     .set("action", action)
                                     .set("target_name", busy ? scout.target_name : "")
                                     .set("timer", scout.ends > now ? scout.ends - now : -1)
                                     .set("ap", scout.ap)
                                     .set("timer_ap", scout.ap_at > now ? scout.ap_at - now : 0)
                                     .set("exp", scout.exp)
                                     .set("skills", scout.skills)
                                     .set("skillsUpgrade", costs)
                                     .to_json()));
  }
  JsonObject reply = success().set("scouts", listed);
  if (player.castle_level() < first_scouting_level) reply.set("fake_scout", 1);
  return reply;
}

JsonObject upgrade(Call& call, Player& player) {
  Scout* scout = scout_of(call.realm, player, call.number("scout"));
  const int skill = static_cast<int>(call.number("skill"));
  // The skill must already be in the scout's table, so the increment below raises an existing
  // level and cannot add a new skill.
  if (!scout || !scout->skills.contains(skill)) return refusal();
  const Amount cost = upgrade_cost(*scout, skill);
  if (scout->exp < cost) return refusal();
  scout->exp -= cost;
  ++scout->skills[skill];
  return success();
}

JsonObject opposition(Call& call, Player& player) {
  Scout* scout = scout_of(call.realm, player, call.number("scout"));
  if (!scout || call.number("target") != player.id) return refusal();
  const bool off = call.text("order") == switch_off;
  // Switching off needs a scout that is watching, and switching on needs an idle one. A repeated
  // order is therefore refused, as is either order in any other state.
  if (off ? scout->state != ScoutState::watching : scout->state != ScoutState::idle) return refusal();
  scout->state = off ? ScoutState::idle : ScoutState::watching;
  return success();
}

JsonObject action(Call& call, Player& player) {
  Scout* scout = scout_of(call.realm, player, call.number("scout"));
  Player* target = call.realm.world.players.get(call.number("target"));
  const auto sortie = sortie_of(call.text("order"));
  // The order of the terms matters: send_scout comes last, so it runs only once scout, target and
  // order are known to exist. Its own false result is refused as well.
  if (!scout || !target || !sortie || !send_scout(call.realm, player, *scout, *target, *sortie)) return refusal();
  return success();
}

JsonObject events(Call& call, Player& player) {
  std::vector<Json> battles;
  for (ScoutEvent& event : player.scout_events) {
    // exchange marks the event as delivered and returns the old mark, so an event is listed in one
    // reply and skipped in later ones. This needs the loop to hold a reference, not a copy.
    if (std::exchange(event.delivered, true)) continue;
    battles.push_back(Json::parse(JsonObject().set("date", event.date).set("content", event.content).to_json()));
  }
  (void)call;
  return success().set("battles", battles);
}

}  // namespace

void add_scout_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.scout.get_scout_params, scout_params);
  routes.on(cgi.scout.set_upgrade, upgrade);
  routes.on(cgi.scout.opposition_scout, opposition);
  routes.on(cgi.scout.set_action_scout, action);
  routes.on(cgi.scout.get_event_scout, events);
}

}  // namespace brisolt::server
