#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/helpers/constants.h"
#include "core/state/table.h"

namespace brisolt {

// The client's own figures for troops. What the screens show comes from the server: see `Reference::units`.

/// The most troops at each level, from level 1 on.
inline constexpr std::array<Amount, MAX_BUILD_LVL> max_count_lvl{
    1200, 1800, 2400, 3200,  3800,  4400,  5000,  5500,  6000,  6500,  7000,  7500,  8000,  8500,
    9000, 9400, 9800, 10200, 10600, 11000, 11400, 11800, 12200, 12500, 12800, 13100, 13500, 14000};

/// Factors, by unit class.
struct UnitBonus {
  Table<std::string, double> deffense;
  Table<std::string, double> buff;
};

const std::vector<UnitBonus>& unints_bonus();

struct UnitCombat {
  bool melee = false;
  bool range = false;
  int attack = 0;
  int attack_walls = 0;
  int attack_units = 1;
  int deffense = 3;
  int hp = 0;
  int speed = 0;
};

struct UnitClass {
  int qlt = 1;  ///< The tier.
  struct Limits {
    Amount max_all = 0;
    Amount max_army = 0;
    Amount min_stack = 0;
  } count;
  std::string title_key;
  std::string school;
  std::string icon;
  std::string image;
  int required = 1;  ///< The level of its school.
  UnitCombat combat;
  Table<std::string, double> buy;  ///< The price of one.
  double food_consume = 0.15;
  double time_coefficient = 1;
  int queue = 0;
};

const Table<std::string, UnitClass>& units_class();

}  // namespace brisolt
