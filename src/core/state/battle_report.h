#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

enum class ReportKind {
  none = 0,
  npc_fight = 1,
  army_battle = 2,
  castle_battle = 3,
  mine = 5,
  lair_loot = 8,
  lost_wounded = 15,
  raid_boss = 20,
};

/// What a fight, a mine or a lair came to. In a battle between players the `_b` fields are the defender's.
struct BattleResult {
  ReportKind typeaction = ReportKind::none;
  std::optional<Id> id;
  std::optional<std::int64_t> date;  ///< Seconds or milliseconds, as the server pleases; so is `time`.
  std::optional<std::int64_t> time;
  Amount exp = 0;
  Resources resources;
  Table<Id, double> load;  ///< The new figures of the player's armies, by army id.
  Table<Id, Amount> army_wound;

  std::optional<int> kind;  ///< Of the opponent that the computer plays.
  std::optional<int> enemy;
  std::optional<int> level;
  std::optional<int> type;                   ///< Of the mine.
  std::optional<UnitCounts> total, total_b;  ///< Of those that took part; some reports leave them out.
  UnitCounts wounded, wounded_b, lost, lost_b;
  std::optional<Amount> sum_wound;
  std::vector<ItemId> item;          ///< Won, one piece each.
  Table<std::string, Amount> items;  ///< Found: at a mine by item id, in a lair by item key.

  std::optional<std::string> nik, nik_b, flag, flag_b, w_name, l_name;
  std::optional<int> skin, skin_b;

  /// A raid has these for each member, by user id.
  struct {
    Table<Id, Amount> exp;
    Table<Id, std::string> name;
    Table<Id, int> skin;
    Table<Id, std::string> flag;
    Table<Id, ThingId> thing;
  } raid;
  UnknownFields unknown;

  bool is_between_players() const {
    return typeaction == ReportKind::army_battle || typeaction == ReportKind::castle_battle;
  }

  void fields(auto& field) {
    common_fields(field);
    if (typeaction == ReportKind::raid_boss) {
      raid_fields(field);
    } else {
      single_fields(field);
    }
  }

 private:
  void common_fields(auto& field) {
    field("typeaction", typeaction);
    field("id", id);
    field("date", date);
    field("time", time);
    field("resources", resources);
    field("load", load);
    field("army_wound", army_wound);
    field("kind", kind);
    field("enemy", enemy);
    field("level", level);
    field("type", type);
    field("total", total);
    field("total_b", total_b);
    field("wounded", wounded);
    field("wounded_b", wounded_b);
    field("lost", lost);
    field("lost_b", lost_b);
    field("sum_wound", sum_wound);
    field("item", item);
    field("items", items);
    field("nik", nik);
    field("nik_b", nik_b);
    field("flag_b", flag_b);
    field("skin_b", skin_b);
    field("w_name", w_name);
    field("l_name", l_name);
  }

  void raid_fields(auto& field) {
    field("exp", raid.exp);
    field("name", raid.name);
    field("skin", raid.skin);
    field("flag", raid.flag);
    field("thing", raid.thing);
  }

  void single_fields(auto& field) {
    field("exp", exp);
    field("skin", skin);
    field("flag", flag);
  }
};

struct BattleReport {
  std::optional<Id> id;
  ReportKind type = ReportKind::none;  ///< Of a notice: `lost_wounded` or `lair_loot`.
  std::optional<Millis> date;
  Seconds time = 0;
  BattleResult result;
  std::optional<Id> winner;
  std::optional<Id> looser;
  int success = 1;
  bool you_win = false;
  std::optional<int> user_level;  ///< The level that the player reached by it.
  bool not_read = false;
  bool isred = false;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("type", type);
    field("date", date);
    field("time", time);
    field("result", result);
    field("winner", winner);
    field("looser", looser);
    field("success", success);
    field("you_win", you_win);
    field("user_level", user_level);
    field("not_read", not_read);
    field("isred", isred);
  }
};

/// The reports of one account, oldest first.
struct BattleList {
  std::vector<BattleReport> battles;
  std::vector<BattleReport> activity;
  bool is_attenton = false;  ///< Something came in since the mail was last opened.

  void fields(auto& field) {
    field("battles", battles);
    field("activity", activity);
    field("is_attenton", is_attenton);
  }
};

}  // namespace brisolt
