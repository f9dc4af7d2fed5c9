/*
 * Carries out commands that arrive as an action name with JSON data, and answers by pushing
 * messages to the player rather than by returning them. obey_command tries the player's commands
 * first (the online list, chat and emotions), then those addressed to one of the player's armies.
 * Small adapters give the order functions a common signature so that they fit in one table. The
 * chat here has its own log, world.socket_chat, shared by all rooms and written by say and read by
 * read_room.
 */
#include "server/handlers/commands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "server/wire/map_record.h"
#include "server/world/armies.h"
#include "server/world/orders.h"

namespace brisolt::server {
namespace {

using Command = bool (*)(Realm&, FieldArmy&, const Json& data);

struct ArmyCommand {
  // False means that the command was not carried out, and obey_command then pushes the refusal.
  Command obey;
  bool is_order = true;  ///< It sets the army going, rather than asking about it.
};

// A missing or unreadable id becomes 0, which emotion takes to mean that no city was named.
Id id_in(const Json& field) { return read_as<Id>(field).value_or(0); }

// The order is a template argument, so each use is an ordinary function whose address can go into
// the command table.
template <bool (*order)(Realm&, FieldArmy&)>
bool plain(Realm& realm, FieldArmy& army, const Json&) {
  return order(realm, army);
}

template <bool (*order)(Realm&, FieldArmy&, Id)>
bool aimed(Realm& realm, FieldArmy& army, const Json& data) {
  return order(realm, army, id_in(data["attack"]));
}

// Data that does not read as a point gives false before any order is tried, and so ends in a
// refusal.
bool move(Realm& realm, FieldArmy& army, const Json& data) {
  const auto to = read_as<Point>(data);
  return to && order_move(realm, army, *to);
}

bool join(Realm& realm, FieldArmy& army, const Json& data) { return order_join(realm, army, id_in(data["gathering"])); }

// Pushes its own answer and returns true, so that no refusal follows. Its table entry has is_order
// false, so the caller is still told that no army was set going.
bool locate(Realm& realm, FieldArmy& army, const Json&) {
  realm.push(army.owner, "getArmy", success().set("army", army_record(realm, army)));
  return true;
}

using PlayerCommand = void (*)(Realm&, const Player&, const Json& data);

/// Who is online, by nickname, and where each castle stands in map pixels.
void list_online(Realm& realm, const Player& player, const Json&) {
  // Two tables joined by the player's id: online leads from nickname to id, position from id to
  // castle.
  JsonObject online, position;
  for (const Id id : realm.online) {
    const Player* other = realm.world.players.get(id);
    if (!other) continue;
    online.set(other->profile.nickName, id);
    position.set(std::to_string(id), other->castle);
  }
  realm.push(player.id, "get_by_name_list",
             success().set_all(Json::parse(JsonObject()
                                               .set("online", Json::parse(online.to_json()))
                                               .set("position", Json::parse(position.to_json()))
                                               .to_json())));
}

// The limit covers the whole log, so lines in a busy room can push out those of a quiet one.
constexpr std::size_t socket_chat_kept = 200;  ///< Lines of all rooms together.
constexpr std::size_t longest_socket_line = 8 << 10;
constexpr std::int64_t most_socket_lines = 50;

std::string socket_room(const Player& player, bool alliance) {
  return alliance ? "alliance" + std::to_string(player.profile.alliance) : "main";
}

// A message that is missing, empty or too long, or one for an alliance the player does not have,
// is dropped without an answer.
template <bool alliance>
void say(Realm& realm, const Player& player, const Json& data) {
  const auto message = read_as<std::string>(data["message"]);
  if (!message || message->empty() || message->size() > longest_socket_line) return;
  if (alliance && player.profile.alliance == 0) return;
  auto& log = realm.world.socket_chat;
  // Making room before adding keeps the log at 200 lines or fewer. The entry stores the sender's
  // nickname as it is now, so old lines keep the name they were sent under.
  if (log.size() >= socket_chat_kept) log.erase(log.begin());
  log.push_back({.room = socket_room(player, alliance),
                 .sender = player.id,
                 .name = player.profile.nickName,
                 .message = *message});
}

/// The newest lines of the room, oldest first, as many as asked for within reason.
template <bool alliance>
void read_room(Realm& realm, const Player& player, const Json& data) {
  const char* action = alliance ? "get_alliance_chat" : "get_main_chat";
  if (alliance && player.profile.alliance == 0) return realm.push(player.id, action, refusal());
  // Without a number the client gets up to 10 lines; 500 is cut to 50, and -3 becomes 0, which
  // gives an empty list.
  const std::int64_t wanted =
      std::clamp<std::int64_t>(read_as<std::int64_t>(data["int"]).value_or(10), 0, most_socket_lines);
  const std::string room = socket_room(player, alliance);
  std::vector<const SocketChatEntry*> lines;
  // Walks back from the newest line and stops once enough are found, so the loop below has to
  // reverse the result. The pointers stay good because the log is not changed in between.
  for (auto line = realm.world.socket_chat.rbegin();
       line != realm.world.socket_chat.rend() && std::ssize(lines) < wanted; ++line) {
    if (line->room == room) lines.push_back(&*line);
  }
  std::vector<std::string> messages;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    messages.push_back(JsonObject()
                           .set("message", (*line)->message)
                           .set("name", (*line)->name)
                           .set("sender", (*line)->sender)
                           .to_json());
  }
  // The messages are already JSON text, so they are joined by hand, with a comma before each one
  // but the first.
  std::string list = "[";
  for (std::size_t i = 0; i < messages.size(); ++i) list += (i ? "," : "") + messages[i];
  realm.push(player.id, action, success().set_all(Json::parse(R"({"messages":)" + list + "]}")));
}

constexpr int most_faces = 6;
constexpr int fireworks = 101;

/// A face or fireworks over the player's own castle or one of the player's own armies, shown back where it stands.
void emotion(Realm& realm, const Player& player, const Json& data) {
  const int face = read_as<int>(data["emotion"]).value_or(0);
  const Id city = id_in(data["city"]);
  // A named city takes precedence and the army is then not looked up. A castle goes by its owner's
  // id, so the city must equal the player's own.
  const FieldArmy* army = city == 0 ? realm.world.own_army(player.id, id_in(data["army"])) : nullptr;
  const bool known = (face >= 1 && face <= most_faces) || face == fireworks;
  if (!known || (city != 0 && city != player.id) || (city == 0 && !army)) {
    return realm.push(player.id, "emotion", refusal());
  }
  // For an army this is where it is at this moment, which may be partway along a march.
  const Point at = army ? motion_of(realm, *army).position : player.castle;
  realm.push(player.id, "emotion",
             success().set("emotion", face).set("x", std::round(at.x)).set("y", std::round(at.y)));
}

}  // namespace

// Returns true only when one of the player's armies has accepted an order that sets it going.
// Player commands, questions, refusals and unknown actions all give false, so false does not mean
// that nothing was pushed.
bool obey_command(Realm& realm, const Player& player, std::string_view action, const Json& data) {
  static const std::map<std::string_view, PlayerCommand> player_commands = {
      {"get_by_name_list", list_online},   {"send_to_main", say<false>},           {"send_to_alliance", say<true>},
      {"get_main_chat", read_room<false>}, {"get_alliance_chat", read_room<true>}, {"emotion", emotion},
  };
  if (const auto found = player_commands.find(action); found != player_commands.end()) {
    found->second(realm, player, data);
    return false;
  }

  static const std::map<std::string_view, ArmyCommand> commands = {
      {"move", {move}},
      {"moveToAttack", {aimed<order_attack>}},
      {"attackNpcDyn", {aimed<order_attack>}},
      {"moveToAttackCity", {aimed<order_siege>}},
      {"moveToReinforce", {aimed<order_reinforce>}},
      {"moveToHome", {plain<order_home>}},
      {"gathering", {plain<order_gather>}},
      {"moveToGathering", {join}},
      {"quitGroup", {plain<order_quit_group>}},
      {"getArmy", {locate, false}},
  };
  const auto command = commands.find(action);
  // An unknown action gets no message at all, unlike a known one that fails.
  if (command == commands.end()) return false;
  // The army is looked up among the player's own, so another player's army id ends in the same
  // refusal as an order that could not be carried out.
  FieldArmy* army = realm.world.own_army(player.id, id_in(data["army"]));
  if (army && command->second.obey(realm, *army, data)) return command->second.is_order;
  realm.push(player.id, action, refusal());
  return false;
}

}  // namespace brisolt::server
