/*
 * Takes the player's castle and armies from the server's message on connecting and puts them into
 * the configuration. The armies are stored first in the short form of that message; a second
 * request then fetches their details, which are merged into the stored records by id, followed by
 * the loads, the wounded and the times.
 */
#include "core/lib_connect.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "ui/kit/toast.h"
#include "world/armies/lib_world_army.h"
#include "world/armies/svc_world_army.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

/// What the details of an army may change in its record.
Json details_of(const Json& army) {
  // Only the named fields are copied, so the merge cannot overwrite the rest of the record, such
  // as the position and the cell worked out from it.
  JsonObject details;
  for (const auto field : {"owner", "power", "chunk", "wounded", "backPack", "speed", "formation", "count", "inCity"}) {
    details.set(field, army[field]);
  }
  return Json::parse(details.to_json());
}

}  // namespace

bool libConnect::connection_enable(const Reply& message) {
  auto castle = message.get<MyCastle>("city");
  const auto position = read_as<Point>(message.json["city"]["position"]);
  // This comes before the first change to the configuration, so a message without a readable
  // castle or position leaves the world as it was.
  if (!castle || !position) return false;

  WorldState& world = game.CONFIG.world;
  world.x = castle->x = position->x;
  world.y = castle->y = position->y;
  world.my_castle = std::move(castle);
  if (auto& map = game.SCENES.get<svcWorld>(); map.showed()) map.refresh_map();

  auto armies = message.get<std::vector<Army>>("arms");
  if (!armies || armies->empty()) return true;
  for (Army& army : *armies) {
    const Segment cell = libWORLD::get_params_pos_seg(army.position.x, army.position.y);
    army.seg_pos = CellPos{cell.column, cell.row};
  }
  game.CONFIG.own_id = armies->front().owner;
  game.CONFIG.arms = {.list = std::move(*armies)};
  fetch_army_details(message);
  return true;
}

// The message is copied into the handler because its `arms_time` is needed only when the second
// reply arrives.
void libConnect::fetch_army_details(const Reply& message) {
  game.api.cgi_perform(game.cgi.units.getArmyInfo, [this, message](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return;

    for (const Json& entry : reply.value<std::vector<Json>>("armies")) {
      const auto id = read_as<Id>(entry["id"]);
      if (Army* army = id ? game.CONFIG.arms.find(*id) : nullptr) merge(details_of(entry), *army);
    }
    game.libARMY.update_load(reply.value<Table<Id, double>>("load"));
    game.libARMY.update_wounded(reply.value<Table<Id, Amount>>("wounded"));
    game.libARMY.update_time(message.value<Table<Id, Seconds>>("arms_time"));
    if (game.SCENES.is_showed(Scene::DOWN_PANEL)) game.armyWORLD.show();
  });
}

}  // namespace brisolt
