/*
 * Handles the socket messages about armies on the world map, the castle's teleport and invitations
 * to a gathering. Nearly all army messages end in libARMY, which takes partial updates: a whole
 * army, or tables from army id to a single value. Messages in the format of the world tick pass
 * through libWTICK.convert first. ARMY_IN_CITY builds its update itself, because the message
 * brings little more than the id.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/socket_handlers.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "military/svc_exchange_units.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"
#include "world/armies/lib_world_army.h"
#include "world/objects/lib_world_tick.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_arrow_map.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

constexpr ItemId teleport_potion = 40;

}  // namespace

// Ticks are dropped while the world is not on screen.
void SocketHandlers::tick(const Reply& message) {
  if (game.SCENES.is_showed(Scene::WORLD)) game.libWTICK.check(message);
}

void SocketHandlers::new_army_user() {
  armies_.ask([this](const MergedRefresh::Ticket& ticket) {
    // With the full number of armies there is no room for a new one, so the request is spared.
    if (std::ssize(game.CONFIG.arms.list) >= max_armies) return;
    game.api.cgi_perform(game.cgi.users.getArmies, [this, ticket](const Reply& reply) {
      if (!reply.succeeded()) return;
      // The reply lists armies without marking the new one, so each is passed on as an update. The
      // notice after the loop appears once, however many there are.
      for (const Json& army : reply.value<std::vector<Json>>("armies")) game.libARMY.update_army(army);
      game.SCENES.show(
          &svcNotice::complete,
          {.msg = game.TEXTS("error_server.new_army"), .icon = "interface/army/army_active.png", .block = true});
    });
  });
}

void SocketHandlers::army_cs(const Reply& message) { game.libARMY.update_army(message.json); }

void SocketHandlers::moveToHome(const Reply& message) {
  // Needs the conversion that army_cs does without, since here the army comes in the tick's
  // format.
  if (const Json army = message.json["army"]) game.libARMY.update_army(game.libWTICK.convert(army));
}

void SocketHandlers::getArmy(const Reply& message) {
  if (!message.succeeded()) return;
  const Json answer = game.libWTICK.convert(message.json["army"]);
  const auto id = read_as<Id>(answer["id"]);
  const auto position = read_as<Point>(answer["position"]);
  // Only an army already in the player's list is followed. An unknown id or a missing position
  // ends the handler before anything is changed.
  Army* army = id ? game.CONFIG.arms.find(*id) : nullptr;
  if (!army || !position) return;

  const Segment cell = libWORLD::get_params_pos_seg(position->x, position->y);
  // The cell is set before update_army runs, so that the update and the move of the view after it
  // work with the same place.
  army->seg_pos = CellPos{cell.column, cell.row};
  game.libARMY.update_army(answer);
  game.SCENES.get<svcWorld>().go_to_cell(cell.column, cell.row);

  auto& exchange = game.SCENES.get<svcExchangeUnits>();
  if (const auto state = read_as<ArmyState>(answer["state"]); state && exchange.showed())
    exchange.update_army(*state, *id);
}

void SocketHandlers::mine_time(const Reply& message) {
  // Wrapped in a Reply of its own so that the typed readers can be used on the nested object.
  const Reply result{.json = message.json["result"]};
  game.libARMY.update_state(result.value<Table<Id, ArmyState>>("state"));
  game.libARMY.update_time(result.value<Table<Id, Seconds>>("time"));
}

void SocketHandlers::ARMY_IN_CITY(const Reply& message) {
  const auto army = message.get<Id>("army");
  if (!message.succeeded() || !army) return;
  // The request for the load is only sent here; the resources arrive later in its own callback.
  // The army is shown as home and emptied without waiting for it.
  game.api.collect_backpage(*army);
  // Written as JSON so that it takes the same way into update_army as a message from the server.
  game.libARMY.update_army(Json::parse(JsonObject().set("id", army).set("state", ArmyState::DEFENSE).to_json()));
  // Tables with a single entry: this army's wounded, and then its load, go to 0 while the other
  // armies are not mentioned.
  game.libARMY.update_wounded({{*army, 0}});
  game.libARMY.update_load({{*army, 0}});
}

void SocketHandlers::emotion(const Reply& message) {
  if (message.value<int>("success") == 1 && on_emotion) on_emotion(message);
}

void SocketHandlers::castle_teleport(const Reply& message) {
  const auto success = message.get<int>("success");
  // Without a success field the message says nothing about the order, so the potion count must not
  // be touched.
  if (!success) return;
  if (*success == 0) {
    // The potion was taken when the order was given.
    ++game.CONFIG.items.items[teleport_potion];
    toast_error(game, "teleport_denied");
    return game.MINI_TIPS.widen(0, 0.00056);
  }

  const auto x = message.get<double>("posX");
  const auto y = message.get<double>("posY");
  // The castle moves only if it is known and both coordinates came. The arrow is refreshed
  // afterwards, so that it works from the new place.
  if (auto& castle = game.CONFIG.world.my_castle; castle && x && y) {
    castle->x = *x;
    castle->y = *y;
    game.arrowWORLD.refresh();
  }
}

void SocketHandlers::army_limit(const Reply& message) {
  // The minimum is read as text because it is only set between two halves of a sentence.
  if (const auto least = message.get<std::string>("min")) {
    toast(game, game.TEXTS("army_limit.msg_one") + *least + game.TEXTS("army_limit.msg_two"));
  }
}

void SocketHandlers::gathering(const Reply& message) {
  if (!message.succeeded()) return;
  const auto group = message.get<Id>("id");
  // A success without an id names no gathering to join, so a tip takes the place of the question.
  if (!group) return game.MINI_TIPS.show(game.TEXTS("gathring.cmp1"));

  const auto part = [this](int number) { return game.TEXTS("gathring.q1", number); };
  // Holds the id by value, since it runs when the button is pressed, long after this handler has
  // returned. The other button has no function and so joins nothing.
  const auto join = [this, group] { game.sockets.client.moveToGathering(*group); };
  game.SCENES.show(&svcNotice::question, {.txt_c = part(3),
                                          .txt_q = part(1) + message.value<std::string>("name") + part(2),
                                          .btn = {{.capt = part(5), .over = white}, {.capt = part(4), .func = join}},
                                          .width = _W * 0.75,
                                          .height = _H * 0.4,
                                          .block = true});
}

}  // namespace brisolt
