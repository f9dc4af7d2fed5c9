#pragma once

#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// A piece of equipment.
struct ThingRow {
  ThingId id = 0;
  std::string name;         ///< The key of its picture and texts.
  std::vector<int> target;  ///< The slots that it fits.
  std::string bonusStr;     ///< The kind of bonus.
  double bonus = 0;         ///< Percent.
  Resources price;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("name", name);
    field("target", target);
    field("bonusStr", bonusStr);
    field("bonus", bonus);
    field("price", price);
  }
};

/// One level of one kind of building: what reaching it takes, and those of the figures that the kind has.
struct UpgradeRow {
  Resources resources;
  Seconds upgradeTime = 0;
  Amount capacity = 0;
  double speed = 0;                          ///< Per second.
  Table<std::string, double> advance_speed;  ///< Per second, by product.
  struct Boost {
    double speed = 0;  ///< Percent.
    double price = 0;

    void fields(auto& field) {
      field("speed", speed);
      field("price", price);
    }
  } boost;
  Amount max_units = 0;
  int slots = 0;
  int battle_formations = 0;
  double efficiency = 0;
  double chance_catch = 0;  ///< Percent.
  double chance_protect = 0;
  double chance_green = 0;  ///< Fractions of 1.
  double chance_blue = 0;
  double chance_red = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("resources", resources);
    field("upgradeTime", upgradeTime);
    field("capacity", capacity);
    field("speed", speed);
    field("advance_speed", advance_speed);
    field("boost", boost);
    field("max_units", max_units);
    field("slots", slots);
    field("battle_formations", battle_formations);
    field("efficiency", efficiency);
    field("chance_catch", chance_catch);
    field("chance_protect", chance_protect);
    field("chance_green", chance_green);
    field("chance_blue", chance_blue);
    field("chance_red", chance_red);
  }
};

struct RubyPrice {
  Amount ruby = 0;

  void fields(auto& field) { field("ruby", ruby); }
};

struct ItemRow {
  ItemId id = 0;
  std::string nameId;  ///< The key of its picture and texts.
  int target = 0;      ///< Sent back when the item is used.
  RubyPrice price;
  double bonus = 0;
  UnknownFields unknown;

  bool heals() const { return bonus == 1; }

  void fields(auto& field) {
    field("id", id);
    field("nameId", nameId);
    field("target", target);
    field("price", price);
    field("bonus", bonus);
  }
};

struct SlotRow {
  int id = 0;
  int category = 0;
  int min_level = 0;       ///< The castle level that opens it.
  std::vector<int> types;  ///< The kinds of building that it takes.
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("category", category);
    field("min_level", min_level);
    field("types", types);
  }
};

struct LevelRow {
  Amount exp = 0;
  UnknownFields unknown;

  void fields(auto& field) { field("exp", exp); }
};

struct UnitRow {
  UnitId id = 0;
  int building = 0;  ///< The type of its school.
  double attack = 0;
  double defense = 0;
  double health = 0;
  double power = 0;
  double speed = 0;
  double speed_create = 0;           ///< Seconds for one, in a school of speed 1.
  Table<std::string, double> price;  ///< Of one.
  int min_buildLevel = 0;
  std::string bonus;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("building", building);
    field("attack", attack);
    field("defense", defense);
    field("health", health);
    field("power", power);
    field("speed", speed);
    field("speed_create", speed_create);
    field("price", price);
    field("min_buildLevel", min_buildLevel);
    field("bonus", bonus);
  }
};

struct ResourceRow {
  int id = 0;
  std::string name;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("name", name);
  }
};

struct GiftRow {
  Resources resources;
  ItemCounts items;
  UnknownFields unknown;

  void fields(auto& field) {
    field("resources", resources);
    field("items", items);
  }
};

/// A kind of building.
struct BuildingRow {
  int id = 0;
  std::string name;
  int level = 0;     ///< The castle level needed.
  int quantity = 0;  ///< The most that a town may have.
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("name", name);
    field("level", level);
    field("quantity", quantity);
  }
};

struct StoreRow {
  int id = 0;
  std::string name;
  RubyPrice price;
  Amount gold = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("name", name);
    field("price", price);
    field("gold", gold);
  }
};

struct SkinRow {
  int id = 0;
  Amount price = 0;  ///< Rubies.
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("price", price);
  }
};

}  // namespace brisolt
