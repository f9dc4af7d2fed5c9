#include <algorithm>
#include <vector>

#include "server/handlers/handlers.h"
#include "server/wire/army_messages.h"
#include "server/world/armies.h"
#include "server/world/orders.h"

namespace brisolt::server {
namespace {

JsonObject get_armies(Call& call, Player& player) { return success().set("armies", client_armies(call.realm, player)); }

JsonObject get_army_info(Call& call, Player& player) {
  const std::vector<Army> armies = client_armies(call.realm, player);
  Table<Id, double> load;
  Table<Id, Amount> wounded;
  for (const Army& army : armies) {
    load[army.id] = *army.total_load;
    wounded[army.id] = *army.total_wounded;
  }
  return success().set("armies", armies).set("load", load).set("wounded", wounded);
}

/// An army unloads as it comes home; this tells the client what that came to.
JsonObject unload(Call& call, Player& player) {
  if (!call.realm.world.own_army(player.id, call.suffix_number())) return refusal();
  return success().set("resources", player.res);
}

JsonObject set_formation(Call& call, Player& player) {
  FieldArmy* army = call.realm.world.own_army(player.id, call.suffix_number());
  const auto formation = call.number("formation");
  if (!army || formation < 0 || formation > 2) return refusal();
  army->formation = static_cast<int>(formation);
  return success();
}

constexpr std::size_t largest_group = 4;

/// The army that leads the group which the army is in; the army itself when it leads or stands alone.
FieldArmy* leader_of(Realm& realm, Id id) {
  FieldArmy* army = realm.world.armies.get(id);
  if (!army) return nullptr;
  FieldArmy* leader = army->state == in_group ? realm.world.armies.get(army->target) : nullptr;
  return leader ? leader : army;
}

/// Any player may look at a group that stands on the map.
JsonObject group_info(Call& call, Player&) {
  FieldArmy* leader = leader_of(call.realm, call.number("army_id"));
  if (!leader) return refusal();
  std::vector<Army> armies;
  Table<Id, std::string> names;
  Table<Id, Amount> wounded;
  for (FieldArmy* army : group_of(call.realm, *leader)) {
    if (armies.size() == largest_group) break;
    armies.push_back(client_army(call.realm, *army));
    names[army->id] = call.realm.world.owner_of(*army).profile.nickName;
    wounded[army->id] = army->wounded.total();
  }
  return success().set("armies", armies).set("names", names).set("wounded", wounded);
}

/// The leader's owner may send any army of the group away, and the owner of an army may take it out.
JsonObject group_dismiss(Call& call, Player& player) {
  FieldArmy* leader = leader_of(call.realm, call.number("leader"));
  FieldArmy* found = call.realm.world.armies.get(call.number("army_id"));
  if (!leader || !found) return refusal();
  FieldArmy& army = *found;
  const bool in_this_group = army.id == leader->id || (army.state == in_group && army.target == leader->id);
  const bool may = leader->owner == player.id || army.owner == player.id;
  if (!in_this_group || !may) return refusal();
  const bool sent = army.id == leader->id ? order_home(call.realm, army) : order_quit_group(call.realm, army);
  return sent ? success() : refusal();
}

JsonObject new_reports(Call&, Player& player) {
  std::vector<StoredReport> battles;
  for (StoredReport& report : player.reports) {
    if (!std::exchange(report.delivered, true)) battles.push_back(report);
  }
  return success().set("battles", battles);
}

/// For anyone who does not read the report, it does not exist.
JsonObject get_report(Call& call, Player& reader) {
  const Id id = call.suffix_number();
  const World& world = call.realm.world;
  const Id owner = world.report_index.owner_of(id);
  const Player* kept_for = world.players.get(owner);
  if (!kept_for || !world.report_index.reads(world, reader, id)) return refusal();
  const auto report = std::ranges::find(kept_for->reports, id, &StoredReport::id);
  return report == kept_for->reports.end() ? refusal() : success().set("battle", std::vector{*report});
}

}  // namespace

void add_army_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.getArmies, get_armies);
  routes.on(cgi.units.getArmyInfo, get_army_info);
  routes.on(cgi.units.resetBackPack, unload);
  routes.on(cgi.units.setFormation, set_formation);
  routes.on(cgi.units.getGroupArmyInfo, group_info);
  routes.on(cgi.units.getGroupArmyDismiss, group_dismiss);
  routes.on(cgi.users.get_events, new_reports);
  routes.on(cgi.chat.get_report, get_report);
}

}  // namespace brisolt::server
