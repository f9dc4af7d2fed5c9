/*
 * Takes in and hands out chat lines for the main room and for each alliance's room. Lines of all
 * rooms lie in one log, world.chat, told apart by a room key that is worked out from the player's
 * present alliance. Sending adds a line with a date later than the last one and then trims that
 * room; fetching filters the log by key and date, and looks up the sender's details afresh for
 * each line.
 */
#include <algorithm>

#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

// Counted for each room by itself, so a busy main room does not push out an alliance's lines.
constexpr std::size_t kept_per_room = 100;
// 1000 characters of four bytes are 4000 bytes, which Base64 turns into 5336; the limit is 8192.
constexpr std::size_t longest_message = 8 << 10;  ///< Base64 of 1000 characters of up to four bytes, and some room.

enum class Room { main, alliance };

// Alliance 12 gets the key "alliance12". A player without one would get "alliance0", so send and
// fetch test for alliance 0 themselves.
std::string room_of(const Player& player, Room room) {
  return room == Room::main ? "main" : "alliance" + std::to_string(player.profile.alliance);
}

// The field name in the reply, which leaves out the alliance's id, unlike the key kept in the log.
const char* key_of(Room room) { return room == Room::main ? "main" : "alliance"; }

JsonObject line_of(const World& world, const ChatEntry& entry) {
  JsonObject line;
  line.set("date", entry.date).set("msg", entry.msg).set("uid", entry.uid);
  const auto sender = world.players.find(entry.uid);
  // A line can outlast its sender's record; it is then shown under "?" with picture 1 and without
  // the remaining fields.
  if (sender == world.players.end()) return line.set("nm", std::string("?")).set("ava", 1);
  const Player& player = sender->second;
  line.set("nm", player.profile.nickName)
      .set("ava", player.profile.skin)
      .set("lvl", player.profile.level)
      .set("ali", world.alliance_of(player.id).alias)
      .set("vlvl", player.vip.lvl)
      .set("vact", player.vip.time > 0);
  if (!player.avatar.empty()) line.set("u_ava", player.avatar);
  return line;
}

JsonObject send(Call& call, Player& player, Room room) {
  const std::string message = call.text("message");
  if (message.empty() || message.size() > longest_message) return refusal();
  if (room == Room::alliance && player.profile.alliance == 0) return refusal();
  World& world = call.realm.world;
  const auto& log = world.chat;
  // Every line has a date of its own, which the clients' duplicate test relies on.
  const Millis last = log.empty() ? 0 : log.back().date;
  const std::string key = room_of(player, room);
  world.add_chat_line({.room = key, .date = std::max(call.realm.now(), last + 1), .uid = player.id, .msg = message});
  // log is a reference to the world's chat, so the new line is counted too. Each send adds one
  // line, so dropping the room's oldest is enough to get back to the limit.
  const auto in_room = std::count_if(log.begin(), log.end(), [&](const ChatEntry& entry) { return entry.room == key; });
  if (static_cast<std::size_t>(in_room) > kept_per_room) {
    world.drop_chat_line(
        std::find_if(log.begin(), log.end(), [&](const ChatEntry& entry) { return entry.room == key; }));
  }
  return success();
}

/// The lines of the room from `since` on, oldest first.
JsonObject fetch(Call& call, const Player& player, Room room, Millis since) {
  const World& world = call.realm.world;
  const std::string key = room_of(player, room);
  std::vector<JsonObject> lines;
  if (room == Room::main || player.profile.alliance != 0) {
    for (const ChatEntry& entry : world.chat) {
      // The bound is inclusive: asking with the date of the last line received returns that line
      // again.
      if (entry.room == key && entry.date >= since) lines.push_back(line_of(world, entry));
    }
  }
  // Also the answer for a player without an alliance who asks for the alliance room, rather than a
  // refusal.
  if (lines.empty()) return success().set("empty", true);
  return success().set(key_of(room), lines);
}

}  // namespace

void add_chat_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  for (const Room room : {Room::main, Room::alliance}) {
    const bool main = room == Room::main;
    // Each handler copies room, because it runs long after this loop variable is gone.
    routes.on(main ? cgi.chat.send_main : cgi.chat.send_alliance,
              [room](Call& call, Player& player) { return send(call, player, room); });
    routes.on(main ? cgi.chat.get_main : cgi.chat.get_alliance,
              [room](Call& call, Player& player) { return fetch(call, player, room, 0); });
    routes.on(main ? cgi.chat.get_main_last : cgi.chat.get_alliance_last,
              [room](Call& call, Player& player) { return fetch(call, player, room, call.number("time")); });
  }
}

}  // namespace brisolt::server
