#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "alliance/rules/alliance_settings.h"
#include "alliance/rules/battle_log.h"
#include "alliance/rules/member_list.h"
#include "alliance/rules/science.h"
#include "chat/rules/reward_mails.h"
#include "core/state/alliance.h"
#include "server/state/army_index.h"
#include "server/state/field_army.h"
#include "server/state/ledger.h"
#include "server/state/occupancy.h"
#include "server/state/player.h"
#include "server/state/report_index.h"
#include "server/state/site.h"

namespace brisolt::server {

/// An alliance's ranks hold an entry for each member: a join or a promotion is journaled as that entry alone.
template <>
struct LargePart<Alliance> {
  static Table<Id, int>& part(Alliance& alliance) { return alliance.permission; }
};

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

/// One taking of the throne, as the hall of fame lists it.
struct ThroneTaking {
  Seconds time = 0;
  Id clan = 0;
  std::string flag;
  std::string alias;
  std::string name;
  std::string king;
  Id kingId = 0;

  void fields(auto& field) {
    field("time", time);
    field("clan", clan);
    field("flag", flag);
    field("alias", alias);
    field("name", name);
    field("king", king);
    field("kingId", kingId);
  }
};

/// Who holds the throne of the realm, until when, and whom they named to its five titles.
struct Throne {
  Id clan = 0;        ///< 0 while the throne is free.
  Seconds until = 0;  ///< When the holding ends.
  Table<int, Id> titles;
  std::vector<ThroneTaking> history;  ///< Oldest first.

  void fields(auto& field) {
    field("clan", clan);
    field("until", until);
    field("titles", titles);
    field("history", history);
  }
};

/// A battle in an alliance's log.
struct LoggedBattle {
  Id alliance = 0;
  AllianceBattle battle;

  void fields(auto& field) {
    field("alliance", alliance);
    field("battle", battle);
  }
};

/// A line of an alliance's log.
struct LoggedEvent {
  Id alliance = 0;
  AllianceLogEntry entry;

  void fields(auto& field) {
    field("alliance", alliance);
    field("entry", entry);
  }
};

/// What an alliance has studied and gathered for its science.
struct AllianceScience {
  Table<int, int> levels;  ///< By science id.
  int queue = 0;
  Seconds ends = 0;
  Amount points = 0;
  Amount exp = 0;
  Table<std::string, Amount> week, prev;  ///< By the donor's nickname.

  void fields(auto& field) {
    field("levels", levels);
    field("queue", queue);
    field("ends", ends);
    field("points", points);
    field("exp", exp);
    field("week", week);
    field("prev", prev);
  }
};

/// One line of a chat room.
struct ChatEntry {
  std::string room;  ///< "main", or "alliance" and the alliance's id.
  Millis date = 0;   ///< Unique across the rooms.
  Id uid = 0;
  std::string msg;  ///< Base64, as it was sent.
  /// Whoever posted it read the report that it links when posting it, without which the link opens that report to
  /// nobody: `World::add_chat_line` sets it. A line that a world of before this field left keeps counting as it did
  /// then, when its poster reads the report.
  bool link_counts = true;

  void fields(auto& field) {
    field("room", room);
    field("date", date);
    field("uid", uid);
    field("msg", msg);
    field("link_counts", link_counts);
  }
};

/// A private message. Each side deletes the dialog for itself alone; the message goes once both have.
struct Mail {
  Id from = 0;
  Id to = 0;
  Seconds time = 0;  ///< Unique within its dialog.
  std::string text;
  bool read = false;
  bool deleted_by_sender = false;
  bool deleted_by_receiver = false;
  bool link_counts = true;  ///< As a chat line's: `World::add_mail` sets it.

  /// Whether the player has it in a dialog.
  bool is_kept_by(Id player) const {
    return (player == from && !deleted_by_sender) || (player == to && !deleted_by_receiver);
  }

  void fields(auto& field) {
    field("from", from);
    field("to", to);
    field("time", time);
    field("text", text);
    field("read", read);
    field("deleted_by_sender", deleted_by_sender);
    field("deleted_by_receiver", deleted_by_receiver);
    field("link_counts", link_counts);
  }
};

/// A line of the older chat, which travels over the socket.
struct SocketChatEntry {
  std::string room;  ///< "main", or "alliance" and the alliance's id.
  Id sender = 0;
  std::string name;
  std::string message;  ///< Base64 of the line's record, as it was sent.

  void fields(auto& field) {
    field("room", room);
    field("sender", sender);
    field("name", name);
    field("message", message);
  }
};

/// A reward mail, with the player it is for.
struct SystemMail {
  Id to = 0;
  RewardMail mail;

  void fields(auto& field) {
    field("to", to);
    field("mail", mail);
  }
};

/// The last record of the journal that a world file holds. Only the world file carries it.
struct JournalMark {
  std::uint64_t record = 0;

  bool read(const Json& json) { return brisolt::read(json, record); }
  std::string to_json() const { return std::to_string(record); }
};

/// All that is saved.
struct World {
  std::uint32_t seed = 0;  ///< Of the wilderness.
  Id last_id = 0;
  Id last_report = 0;
  Ledger<Player> players;
  Ledger<FieldArmy> armies;
  Ledger<Site> sites;
  Ledger<Alliance> alliances;
  Chronicle<JoinRequest> join_requests;  ///< Those that wait for an answer.
  Chronicle<LoggedBattle> alliance_battles;
  Chronicle<LoggedEvent> alliance_logs;  ///< Oldest first.
  Ledger<Amount> donation_points;        ///< By player, earned by giving to the alliance science.
  Ledger<int> donations_made;            ///< By player, since the day began.
  Ledger<AllianceScience> sciences;      ///< By alliance.
  Chronicle<Feedback> feedback;
  Throne throne;
  Chronicle<ChatEntry> chat;               ///< Oldest first.
  Chronicle<Mail> mails;                   ///< Oldest first.
  Chronicle<SystemMail> system_mails;      ///< Oldest first.
  Chronicle<SocketChatEntry> socket_chat;  ///< Oldest first.
  JournalMark journaled;

  /// Players, armies, buildings and sites draw on one series, so an order's target needs no type beside its id.
  Id new_id() { return ++last_id; }

  Player& owner_of(const FieldArmy& army) { return players.at(army.owner); }
  const Player& owner_of(const FieldArmy& army) const { return players.at(army.owner); }

  /// Null when nobody has that value in that field, else the first by id who has. An empty value matches nobody. It
  /// is found without going through the players.
  Player* find_account(std::string Account::*field, std::string_view value);
  /// Sets a field that `find_account` looks up, and keeps its index in step: these fields are set through it alone.
  void set_account(Player& player, std::string Account::*field, std::string value);
  /// Makes the index of each field that `find_account` looks up, as its first reading would.
  void index_accounts();
  /// Oldest first.
  std::vector<FieldArmy*> armies_of(Id player);
  /// Null unless the army is that player's.
  FieldArmy* own_army(Id player, Id army);
  /// Those that are in that state about that target.
  std::vector<FieldArmy*> armies_at(Id target, ArmyState state);
  /// The empty record for a player without an alliance, and for an id that is nobody's.
  const Alliance& alliance_of(Id player) const;

  /// A player keeps the newest of their reports.
  static constexpr std::size_t most_reports = 50;

  // These keep `report_index` in step: what adds or removes a report, a chat line or a mail goes through them. A line
  // or a mail is added with whether its poster reads the report that it links at that moment.

  /// Lets the player's oldest report go once there are `most_reports`.
  const StoredReport& add_report(Player& player, StoredReport report);
  void add_chat_line(ChatEntry line);
  void drop_chat_line(Chronicle<ChatEntry>::const_iterator line);
  void add_mail(Mail mail);
  /// Calls `change` with each mail for which `is_meant` holds, and notes those.
  template <typename Test, typename Change>
  void change_mails(Test is_meant, Change change) {
    mails.change_if(is_meant, [&](Mail& mail) {
      report_index.remove(mail);
      change(mail);
      report_index.add(mail);
    });
  }

  /// Makes what follows from the records, once they have been read or made: the report index, and the rank of a
  /// leader whom a world of old knew by name alone.
  void settle();

  /// Where each report is, and where links to it stand. Not saved.
  ReportIndex report_index;
  /// Where the castles and the sites stand. Not saved: `occupancy` in `world/sites.h` makes it and keeps it in step.
  mutable Occupancy places;
  /// When the armies' activities end, and whose they are. Not saved: made when first read, and kept in step by the
  /// armies' table.
  ArmyIndex army_index;

 private:
  /// Of the players by each field of their account that `find_account` looks up. Not saved: made when first read.
  struct AccountIndex {
    std::string Account::*field = nullptr;
    std::map<std::string, std::set<Id>, std::less<>> by_value;
  };
  std::vector<AccountIndex> account_index_;
  AccountIndex& index_of(std::string Account::*field);

 public:
  void fields(auto& field) {
    field("seed", seed);
    field("last_id", last_id);
    field("last_report", last_report);
    field("players", players);
    field("armies", armies);
    field("sites", sites);
    field("alliances", alliances);
    field("join_requests", join_requests);
    field("alliance_battles", alliance_battles);
    field("alliance_logs", alliance_logs);
    field("donation_points", donation_points);
    field("donations_made", donations_made);
    field("sciences", sciences);
    field("feedback", feedback);
    field("throne", throne);
    field("chat", chat);
    field("mails", mails);
    field("system_mails", system_mails);
    field("socket_chat", socket_chat);
    field("journaled", journaled);
  }
};

}  // namespace brisolt::server
