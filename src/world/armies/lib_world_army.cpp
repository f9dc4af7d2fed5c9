/*
 * Writes the server's news into the army records in `game.CONFIG.arms` and then refreshes the army
 * panel. The four typed updates share one template, which differs for them in the field it sets.
 * Healing takes two requests in a row: the first uses the potion, the second reads the armies back
 * to learn how many wounded are left. Each way through a heal ends in one result, a count or
 * nothing, and the count is stored here just when no `event` was given.
 */
#include "world/armies/lib_world_army.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {

void libWorldArmy::update_army(const Json& record) {
  if (record.size() == 0 || game.CONFIG.arms.list.empty()) return;
  const auto id = read_as<Id>(record["id"]);
  // A record without a readable `id`, or with one that matches no army, changes nothing, though
  // the panel is still refreshed.
  if (Army* army = id ? game.CONFIG.arms.find(*id) : nullptr) {
    merge(record, *army);
    // These belong to the message that the record came in.
    army->unknown.erase("success");
    army->unknown.erase("action");
  }
  game.armyWORLD.refresh();
}

// Armies that the table does not mention keep their value, and ids without an army are ignored.
// With armies 7 and 9, the table {7: 30} sets the field of 7 to 30 and leaves 9 alone.
template <typename Value>
void libWorldArmy::update_field(const Table<Id, Value>& values, std::optional<Value> Army::*field) {
  if (values.empty() || game.CONFIG.arms.list.empty()) return;
  for (Army& army : game.CONFIG.arms.list) {
    if (const Value* value = values.get(army.id)) army.*field = *value;
  }
  game.armyWORLD.refresh();
}

void libWorldArmy::update_load(const Table<Id, double>& percent) { update_field(percent, &Army::total_load); }
void libWorldArmy::update_wounded(const Table<Id, Amount>& wounded) { update_field(wounded, &Army::total_wounded); }
void libWorldArmy::update_state(const Table<Id, ArmyState>& states) { update_field(states, &Army::state); }
void libWorldArmy::update_time(const Table<Id, Seconds>& time_left) { update_field(time_left, &Army::time); }

void libWorldArmy::heal_army(const Heal& heal) {
  Request request = game.cgi.users.useItem;
  request.body["target"] = heal.army;
  request.body["id"] = heal.item;
  game.api.cgi_perform(request, [this, heal](const Reply& reply) {
    if (!reply.ok()) {
      toast_error(game, "connect");
      return call(heal.event, std::nullopt);
    }
    // The connection worked but the server refused the potion, so this gets a message box instead
    // of the connection toast, and the stock stays as it was.
    if (reply.get<int>("success") == 0) {
      game.SCENES.show<svcMessage>({.title = game.TEXTS("error_server.title"),
                                    .text = game.TEXTS("error_server.use_potion"),
                                    .btn = {{"no", game.TEXTS("error_server.btn")}},
                                    .is_top = true});
      call(heal.event, std::nullopt);
    } else {
      game.sound.play({.file = "ui/elixir.mp3"});
      // The potion is spent by now, so the stock is updated before the armies are read back and
      // stays right even if that second request fails.
      game.CONFIG.items.update(reply.json["items"]);
      read_back(heal);
    }
    game.DATA.save();
  });
}

void libWorldArmy::read_back(const Heal& heal) {
  game.api.cgi_perform(game.cgi.users.getArmies, [this, heal](const Reply& reply) {
    const Armies fetched{.list = reply.value<std::vector<Army>>("armies")};
    const Army* after = fetched.find(heal.army);
    // Looked up when the reply arrives, since a pointer taken before the request could be stale if
    // the list of armies had changed meanwhile.
    const Army* before = game.CONFIG.arms.find(heal.army);
    if (!reply.succeeded() || !after || !before) {
      toast_failure(game, reply, "army");
      return call(heal.event, std::nullopt);
    }

    const Amount left = after->wounded.total();
    // The log needs the old count, so it is written before anything stores `left`. With 120
    // wounded before and 45 after, it reports 75 healed.
    game.LOG.dispatch({.action = "units", .result = "heal_wounded", .count = before->total_wounded.value_or(0) - left});
    heal.event ? heal.event(left) : update_wounded({{heal.army, left}});
  });
}

}  // namespace brisolt
