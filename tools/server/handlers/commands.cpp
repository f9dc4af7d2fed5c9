#include "server/handlers/commands.h"

#include <map>

#include "server/wire/map_record.h"
#include "server/world/orders.h"

namespace brisolt::server {
namespace {

using Command = bool (*)(Realm&, FieldArmy&, const Json& data);

Id id_in(const Json& field) { return read_as<Id>(field).value_or(0); }

template <bool (*order)(Realm&, FieldArmy&)>
bool plain(Realm& realm, FieldArmy& army, const Json&) {
  return order(realm, army);
}

template <bool (*order)(Realm&, FieldArmy&, Id)>
bool aimed(Realm& realm, FieldArmy& army, const Json& data) {
  return order(realm, army, id_in(data["attack"]));
}

bool move(Realm& realm, FieldArmy& army, const Json& data) {
  const auto to = read_as<Point>(data);
  return to && order_move(realm, army, *to);
}

bool join(Realm& realm, FieldArmy& army, const Json& data) { return order_join(realm, army, id_in(data["gathering"])); }

bool locate(Realm& realm, FieldArmy& army, const Json&) {
  realm.push(army.owner, "getArmy", success().set("army", army_record(realm, army)));
  return true;
}

}  // namespace

void obey_command(Realm& realm, const Player& player, std::string_view action, const Json& data) {
  static const std::map<std::string_view, Command> commands = {
      {"move", move},
      {"moveToAttack", aimed<order_attack>},
      {"attackNpcDyn", aimed<order_attack>},
      {"moveToAttackCity", aimed<order_siege>},
      {"moveToReinforce", aimed<order_reinforce>},
      {"moveToHome", plain<order_home>},
      {"gathering", plain<order_gather>},
      {"moveToGathering", join},
      {"quitGroup", plain<order_quit_group>},
      {"getArmy", locate},
  };
  const auto command = commands.find(action);
  if (command == commands.end()) return;
  FieldArmy* army = realm.world.own_army(player.id, id_in(data["army"]));
  if (!army || !command->second(realm, *army, data)) realm.push(player.id, action, refusal());
}

}  // namespace brisolt::server
