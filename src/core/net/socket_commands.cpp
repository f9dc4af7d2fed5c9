/*
 * Builds the game's socket commands as JSON and queues them on `game.sockets`. Most methods only
 * choose an action name and its data, with `for_army` filling in the selected army where none is
 * given. Attacks that could cost the player a protection first refresh the bonuses and may ask for
 * consent. Chat messages leave after a short delay.
 */
#include "core/net/socket_commands.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

constexpr int fireworks = 101;
constexpr Millis chat_delay = 100;

// Rounds down for negative values too: -0.5 becomes -1, not 0.
double whole(double coordinate) { return std::floor(coordinate); }

JsonObject list_query() { return JsonObject().set("message", "message").set("int", 10); }

}  // namespace

// Shared with the connect command, which `libSockets` writes straight to the stream instead of
// queueing it.
std::string command_text(std::string_view action, const JsonObject& data) {
  return JsonObject().set("action", action).set("data", data).to_json();
}

void SocketCommands::move(const Move& order) {
  send("move", for_army(order.army).set("x", whole(order.x)).set("y", whole(order.y)));
}

void SocketCommands::moveToAttack(const Attack& order) {
  const JsonObject data = for_army(order.army).set("attack", order.attack);
  // `no_msg` skips both the bonus refresh and the question.
  order.no_msg ? send("moveToAttack", data) : send_unless_protected("moveToAttack", data);
}

void SocketCommands::attackNpcDyn(Id target, Army army) { send("attackNpcDyn", for_army(army).set("attack", target)); }

void SocketCommands::moveToAttackCity(Id castle) {
  // The empty army stands for the selected one.
  send_unless_protected("moveToAttackCity", for_army({}).set("attack", castle));
}

void SocketCommands::moveToReinforce(Id castle) { send("moveToReinforce", for_army({}).set("attack", castle)); }
void SocketCommands::moveToHome(Army army) { send("moveToHome", for_army(army)); }
void SocketCommands::getArmy(Army army) { send("getArmy", for_army(army)); }
void SocketCommands::gathering(Army army) { send("gathering", for_army(army)); }

void SocketCommands::moveToGathering(Id group, Army army) {
  send("moveToGathering", for_army(army).set("gathering", group));
}

void SocketCommands::quitGroup(Army army) { send("quitGroup", for_army(army)); }
void SocketCommands::lookArmy(Army army) { send("lookArmy", for_army(army).set("id", 1)); }
void SocketCommands::lookCity(Army army) { send("lookCity", for_army(army)); }
void SocketCommands::getCity(Army army) { send("getCity", for_army(army)); }

void SocketCommands::scrollTo(const Zone& zone) {
  // Corners that are not given lie this far from the centre. For x = 250.7 the message has x 250,
  // x1 150 and x2 350: the reach is applied before rounding.
  constexpr double reach = 100;
  send("scrollTo", JsonObject()
                       .set("x", whole(zone.x))
                       .set("y", whole(zone.y))
                       .set("x1", whole(zone.x1.value_or(zone.x - reach)))
                       .set("y1", whole(zone.y1.value_or(zone.y - reach)))
                       .set("x2", whole(zone.x2.value_or(zone.x + reach)))
                       .set("y2", whole(zone.y2.value_or(zone.y + reach))));
}

void SocketCommands::emotion(const Emotion& order) {
  // An emotion over the city names the player's id in place of an army.
  JsonObject data = order.city ? JsonObject().set("city", game.CONFIG.user_info.id) : for_army(order.army);
  send("emotion", data.set("emotion", order.fire ? fireworks : order.emotion));
}

void SocketCommands::get_main_chat() { send("get_main_chat", list_query()); }
void SocketCommands::get_alliance_chat() { send("get_alliance_chat", list_query()); }
void SocketCommands::count_online() { send("count_online", list_query()); }
void SocketCommands::get_by_name_list() { send("get_by_name_list", list_query()); }

void SocketCommands::send_to_main(const std::string& message) {
  // Run by the session's scope, so a logout within the delay drops the message.
  game.session.after(chat_delay, [this, message] { send("send_to_main", JsonObject().set("message", message)); });
}

void SocketCommands::send_to_alliance(const std::string& message) {
  game.session.after(chat_delay, [this, message] {
    send("send_to_alliance", JsonObject().set("message", message));
    // Called once the command has been handed to the socket, without waiting for the server's
    // answer.
    if (on_sent_to_alliance) on_sent_to_alliance(message);
  });
}

JsonObject SocketCommands::for_army(Army army) const {
  // An army that the caller names wins over the selection. With neither, the empty value itself is
  // sent.
  if (const auto* selected = game.CONFIG.arms.selected(); selected && !army) army = selected->id;
  return JsonObject().set("army", army);
}

void SocketCommands::send(std::string_view action, const JsonObject& data) {
  game.sockets.send(command_text(action, data));
}

// `action` is a `std::string` because the callbacks run after this call has returned: capturing by
// value copies its text, where a `string_view` would copy only a pointer.
void SocketCommands::send_unless_protected(const std::string& action, const JsonObject& data) {
  // The command goes first, then the bonuses are fetched again, so that the configuration can
  // follow what the attack changed.
  const auto attack_anyway = [=, this] {
    send(action, data);
    game.api.update_bonuses();
  };
  // The check waits for the refresh, so it does not go by an old bonus list. No failure callback
  // is given: when the refresh fails, the attack is not sent.
  game.api.update_bonuses({.success = [=, this] {
    // Without `def_city` there is nothing to ask, and the command goes at once. Otherwise only the
    // "yes" button sends it.
    if (!game.CONFIG.bonus.contains("def_city")) return send(action, data);
    game.SCENES.show<svcMessage>(
        {.title = game.TEXTS("army_msg.town_def.4"),
         .text = game.TEXTS("army_msg.town_def.1"),
         .btn = {{"yes", game.TEXTS("army_msg.town_def.2"), attack_anyway}, {"no", game.TEXTS("army_msg.town_def.3")}},
         .is_top = true});
  }});
}

}  // namespace brisolt
