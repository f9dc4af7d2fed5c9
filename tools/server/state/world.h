#pragma once

#include <string>
#include <vector>

#include "core/state/alliance.h"
#include "server/state/field_army.h"
#include "server/state/player.h"
#include "server/state/site.h"

namespace brisolt::server {

struct Feedback {
  Id player = 0;
  std::string name;
  std::string mail;
  std::string message;

  void fields(auto& field) {
    field("player", player);
    field("name", name);
    field("mail", mail);
    field("message", message);
  }
};

/// One line of a chat room.
struct ChatEntry {
  std::string room;  ///< "main", or "alliance" and the alliance's id.
  Millis date = 0;   ///< Unique across the rooms.
  Id uid = 0;
  std::string msg;  ///< Base64, as it was sent.

  void fields(auto& field) {
    field("room", room);
    field("date", date);
    field("uid", uid);
    field("msg", msg);
  }
};

/// A private message.
struct Mail {
  Id from = 0;
  Id to = 0;
  Seconds time = 0;  ///< Unique within its dialog.
  std::string text;
  bool read = false;

  void fields(auto& field) {
    field("from", from);
    field("to", to);
    field("time", time);
    field("text", text);
    field("read", read);
  }
};

/// All that is saved.
struct World {
  std::uint32_t seed = 0;  ///< Of the wilderness.
  Id last_id = 0;
  Id last_report = 0;
  Table<Id, Player> players;
  Table<Id, FieldArmy> armies;
  Table<Id, Site> sites;
  Table<Id, Alliance> alliances;
  std::vector<Feedback> feedback;
  std::vector<ChatEntry> chat;  ///< Oldest first.
  std::vector<Mail> mails;      ///< Oldest first.

  /// Players, armies, buildings and sites draw on one series, so an order's target needs no type beside its id.
  Id new_id() { return ++last_id; }

  Player& owner_of(const FieldArmy& army) { return players.at(army.owner); }
  const Player& owner_of(const FieldArmy& army) const { return players.at(army.owner); }

  /// Null when nobody has that value in that field. An empty value matches nobody.
  Player* find_account(std::string Account::*field, std::string_view value);
  /// Oldest first.
  std::vector<FieldArmy*> armies_of(Id player);
  /// Null unless the army is that player's.
  FieldArmy* own_army(Id player, Id army);
  /// Those that are in that state about that target.
  std::vector<FieldArmy*> armies_at(Id target, ArmyState state);
  /// The empty record for a player without an alliance, and for an id that is nobody's.
  const Alliance& alliance_of(Id player) const;

  void fields(auto& field) {
    field("seed", seed);
    field("last_id", last_id);
    field("last_report", last_report);
    field("players", players);
    field("armies", armies);
    field("sites", sites);
    field("alliances", alliances);
    field("feedback", feedback);
    field("chat", chat);
    field("mails", mails);
  }
};

}  // namespace brisolt::server
