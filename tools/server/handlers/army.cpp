#include "server/handlers/handlers.h"
#include "server/wire/army_messages.h"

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

JsonObject new_reports(Call&, Player& player) {
  std::vector<StoredReport> battles;
  for (StoredReport& report : player.reports) {
    if (!std::exchange(report.delivered, true)) battles.push_back(report);
  }
  return success().set("battles", battles);
}

/// Any player may read a report whose link was posted in the chat.
JsonObject get_report(Call& call, Player&) {
  const Id id = call.suffix_number();
  for (const auto& [owner, player] : call.realm.world.players) {
    const auto report = std::ranges::find(player.reports, id, &StoredReport::id);
    if (report != player.reports.end()) return success().set("battle", std::vector{*report});
  }
  return refusal();
}

}  // namespace

void add_army_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.getArmies, get_armies);
  routes.on(cgi.units.getArmyInfo, get_army_info);
  routes.on(cgi.units.resetBackPack, unload);
  routes.on(cgi.users.get_events, new_reports);
  routes.on(cgi.chat.get_report, get_report);
}

}  // namespace brisolt::server
