#pragma once

#include <string>
#include <vector>

#include "core/state/bonuses.h"
#include "core/state/building.h"
#include "core/state/items.h"
#include "core/state/skills.h"
#include "core/state/user_info.h"
#include "core/state/world_state.h"
#include "economy/rules/market_rules.h"
#include "events/rules/dice_poker.h"
#include "server/state/scout.h"

namespace brisolt::server {

/// How a player is recognised. What the player has not set up is empty.
struct Account {
  std::string did;  ///< For life: the client files its reports under it.
  std::string login;
  std::string salt;
  std::string password_hash;
  std::string email;
  std::string google_mail;

  void fields(auto& field) {
    field("did", did);
    field("login", login);
    field("salt", salt);
    field("password_hash", password_hash);
    field("email", email);
    field("google_mail", google_mail);
  }
};

/// A report, in the form in which the client fetches it.
struct StoredReport {
  Id id = 0;
  int type = 0;
  Millis date = 0;
  std::string content;  ///< The result, as JSON.
  Id winner = 0;
  Id looser = 0;
  bool delivered = false;

  void fields(auto& field) {
    field("id", id);
    field("type", type);
    field("date", date);
    field("content", content);
    field("winner", winner);
    field("looser", looser);
    field("delivered", delivered);
  }
};

/// What the client keeps here and the server does not look into.
struct Progress {
  std::string tutorial;
  std::string special_tasks;
  std::string daily_tasks;
  std::int64_t daily_tasks_day = 0;      ///< Counted from the epoch.
  int daily_chests = 0;                  ///< Taken today.
  std::int64_t week_start = -1;          ///< The day of the first week gift, counted from the epoch.
  std::int64_t week_taken = -1;          ///< The day whose week gift was taken last.
  std::vector<std::string> promo_codes;  ///< Those used.

  void fields(auto& field) {
    field("tutorial", tutorial);
    field("special_tasks", special_tasks);
    field("daily_tasks", daily_tasks);
    field("daily_tasks_day", daily_tasks_day);
    field("daily_chests", daily_chests);
    field("week_start", week_start);
    field("week_taken", week_taken);
    field("promo_codes", promo_codes);
  }
};

/// The player's table of dice poker: the game under way, if any, and the bet and attempts of the next.
struct PokerTable {
  std::int64_t bet = poker::least_bet;  ///< Chosen for the next game.
  std::int64_t stake = 0;               ///< In the pot of the game under way: the bet, or twice it once doubled.
  int turns = 5;
  std::vector<int> user = std::vector<int>(poker::dice);
  std::vector<int> npc = std::vector<int>(poker::dice);
  std::vector<int> npc_change = std::vector<int>(poker::dice);
  int stage = 0;
  bool doubled = false;

  void fields(auto& field) {
    field("bet", bet);
    field("stake", stake);
    field("turns", turns);
    field("user", user);
    field("npc", npc);
    field("npc_change", npc_change);
    field("stage", stage);
    field("doubled", doubled);
  }
};

/// The player's row of the Halloween rating.
struct HalloweenRow {
  std::int64_t points = 0;
  std::int64_t reward = 0;  ///< The place whose prize was handed out; 0 before.

  void fields(auto& field) {
    field("points", points);
    field("reward", reward);
  }
};

/// Where the player stands in the game's events.
struct EventProgress {
  Seconds calendar = 0;  ///< The moment that this player's tournaments and seasons are laid out around.
  PokerTable poker;
  HalloweenRow halloween;

  void fields(auto& field) {
    field("calendar", calendar);
    field("poker", poker);
    field("halloween", halloween);
  }
};

/// Goods bought at the market, on their way.
struct MarketOrder {
  Purchase purchase;
  std::string res;
  Amount quantity = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("purchase", purchase);
    field("res", res);
    field("quantity", quantity);
  }
};

/// What the player's card counts.
struct Statistic {
  Amount battles = 0;
  Amount victory = 0;
  Amount damage = 0;
  Amount siege = 0;
  Amount robGold = 0;
  Amount killedNpc = 0;
  Amount produced = 0;
  Amount sold = 0;
  Amount gathered = 0;
  Table<int, Amount> medals;  ///< By achievement id.

  void fields(auto& field) {
    field("battles", battles);
    field("victory", victory);
    field("damage", damage);
    field("siege", siege);
    field("robGold", robGold);
    field("killedNpc", killedNpc);
    field("produced", produced);
    field("sold", sold);
    field("gathered", gathered);
    field("medals", medals);
  }
};

struct Player {
  Id id = 0;  ///< Of the user and of the castle.
  Account account;
  Profile profile;
  std::string avatar;  ///< The file name of the photo.

  Point castle;
  Millis burns_until = 0;
  Millis salutes_until = 0;

  Resources res;
  Buildings buildings;
  UnitCounts units;  ///< The garrison.
  Items items;
  Things things;
  Bonuses bonus;
  VipInfo vip;
  Skills skills;
  Markers markers;
  Progress progress;
  std::vector<StoredReport> reports;
  std::optional<MarketOrder> market_order;
  std::vector<Scout> scouts;
  std::vector<ScoutEvent> scout_events;
  Statistic statistic;
  EventProgress events;
  Millis next_ads_reward = 0;  ///< From when a watched video earns rubies again.

  /// The neighbours that the server plays have no account.
  bool is_bot() const { return account.did.empty(); }
  bool is_ally_of(const Player& other) const {
    return id == other.id || (profile.alliance != 0 && profile.alliance == other.profile.alliance);
  }
  int castle_level() const { return buildings.level_of("castle"); }

  void fields(auto& field) {
    field("id", id);
    field("account", account);
    field("profile", profile);
    field("avatar", avatar);
    field("castle", castle);
    field("burns_until", burns_until);
    field("salutes_until", salutes_until);
    field("res", res);
    field("buildings", buildings);
    field("units", units);
    field("items", items);
    field("things", things);
    field("bonus", bonus);
    field("vip", vip);
    field("skills", skills);
    field("markers", markers);
    field("progress", progress);
    field("reports", reports);
    field("market_order", market_order);
    field("scouts", scouts);
    field("scout_events", scout_events);
    field("statistic", statistic);
    field("events", events);
    field("next_ads_reward", next_ads_reward);
  }
};

}  // namespace brisolt::server
