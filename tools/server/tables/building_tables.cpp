/*
 * Works out the town's tables by formula: which building types each slot takes, and what each type
 * costs and yields at each level. `add_building_tables` walks the list of kinds; for each level
 * above 0, `upgrade_row` sets costs and time from the kind's weight, then calls the kind's own
 * function for what that building gives. The type numbers join the kinds to the slot lists.
 */
#include <algorithm>
#include <cmath>

#include "core/helpers/constants.h"
#include "military/rules/army_limits.h"
#include "server/tables/reference_tables.h"
#include "town/rules/town_places.h"

namespace brisolt::server {
namespace {

using Figures = void (*)(UpgradeRow& row, int level);

/// Two significant digits, as a price list would have them.
Amount rounded(double amount) {
  // Small amounts keep their units digit, and zero never reaches log10, which has no finite value
  // there.
  if (amount < 100) return std::llround(amount);
  // The step is the place of the second digit: 2880 has a log10 of about 3.46, so the step is 100,
  // and 28.8 steps become 29, or 2900.
  const double step = std::pow(10, std::floor(std::log10(amount)) - 1);
  return std::llround(std::round(amount / step) * step);
}

// The speed is per second and the storage holds four hours: a food farm of level 1 makes 720 an
// hour, so 0.2 and a capacity of 2900.
void produce(UpgradeRow& row, double per_hour) {
  constexpr double hours_of_storage = 4;
  row.speed = per_hour / 3600;
  row.capacity = rounded(per_hour * hours_of_storage);
}

void refine(UpgradeRow& row, int level, std::string_view family) {
  // Each tier that `material` reaches up to this level becomes a key once, so level 24 ends with
  // three.
  for (int from = 1; from <= level; ++from) row.advance_speed.try_emplace(material(family, from), 0);
  double speed = 0.2 + 0.05 * level;
  // Each product takes the present speed and leaves half of it for the next, in the container's
  // order: 1.4, 0.7 and 0.35 at level 24.
  for (auto& [product, product_speed] : row.advance_speed) product_speed = std::exchange(speed, speed / 2);
  row.capacity = 250 * level;
}

void plain(UpgradeRow&, int) {}
void food_farm(UpgradeRow& row, int level) { produce(row, 360 + 360 * level); }
void cotton_farm(UpgradeRow& row, int level) { produce(row, 180 + 180 * level); }
void weaving_workshop(UpgradeRow& row, int level) { refine(row, level, "clouth"); }
void foundry(UpgradeRow& row, int level) { refine(row, level, "metal"); }
void hospital(UpgradeRow& row, int level) { row.capacity = 1000 + 400 * level; }
void forge(UpgradeRow& row, int level) { row.boost = {.speed = 1.0 * level, .price = 0.5 * level}; }
// A tenth more for each level: 1.0 at level 1, 2.0 at level 11.
void school(UpgradeRow& row, int level) { row.speed = (9 + level) / 10.0; }

void guild(UpgradeRow& row, int level) {
  produce(row, 900 + 900 * level);
  // The divisors are doubles because whole division would drop the fraction. Level 10 gives 0.1,
  // 0.05 and 0.02.
  row.chance_green = level / 100.0;
  row.chance_blue = level / 200.0;
  row.chance_red = level / 500.0;
}

void military_centre(UpgradeRow& row, int level) {
  row.max_units = get_max(level);
  // Whole division adds a slot at every fourth level, up to 8 at level 20, and below a formation
  // at every sixth, up to 3 at level 12.
  row.slots = std::min(3 + level / 4, 8);
  row.battle_formations = std::min(1 + level / 6, 3);
}

void chancery(UpgradeRow& row, int level) {
  row.efficiency = 5 * level;
  row.chance_catch = 5 + level;
  row.chance_protect = 2 + level;
}

struct Kind {
  int type;
  std::string_view name;
  int castle_level;
  int quantity;
  double weight;  ///< Of its costs and times, against a plain building's.
  // Called after the costs are set, and never for level 0.
  Figures figures;
};

constexpr Kind kinds[] = {
    {1, "castle", 1, 1, 2, plain},
    {2, "academy", 5, 1, 1.5, plain},
    {3, "mysticalgarden", 1, 1, 1, plain},
    {4, "tavern", 3, 1, 1, plain},
    {5, "barracks", 1, 1, 1, school},
    {6, "stables", 4, 1, 1.2, school},
    {7, "butts", 4, 1, 1, school},
    {8, "machinefactory", 8, 1, 1.4, school},
    {9, "secretchancery", 1, 1, 1.2, chancery},
    {10, "hospital", 1, 1, 1, hospital},
    {11, "militarycenter", 1, 1, 1.2, military_centre},
    {12, "market", 2, 1, 1, plain},
    {13, "weaving_workshop", 1, 2, 0.8, weaving_workshop},
    {14, "foundry", 1, 2, 0.8, foundry},
    {15, "guild_of_miners", 1, 2, 0.8, guild},
    {16, "forge", 1, 1, 1.2, forge},
    {17, "food_farm", 1, 4, 0.6, food_farm},
    {18, "cotton_farm", 1, 3, 0.6, cotton_farm},
    {19, "eventcenter", 1, 1, 1, plain},
};

UpgradeRow upgrade_row(const Kind& kind, int level) {
  UpgradeRow row;
  // Without this return, level 0 would cost nothing but still yield: `food_farm` would give it 360
  // an hour.
  if (level == 0) return row;
  // Time grows a little faster with the level than costs do, by the power 2.1 against 1.9. With a
  // weight of 1, level 10 costs 12000 wood and takes 7600.
  const double size = kind.weight * std::pow(level, 1.9);
  row.resources = {{"wood", rounded(150 * size)},
                   {"gold", rounded(50 * size)},
                   {material("metal", level), rounded(10 * size)},
                   {material("clouth", level), rounded(10 * size)}};
  row.upgradeTime = rounded(60 * kind.weight * std::pow(level, 2.1));
  kind.figures(row, level);
  return row;
}

Rows<SlotRow> slot_rows() {
  // The tutorial picks the rows of these lists by position.
  const std::vector<int> schools{5, 6, 7, 8};
  // 16 stands before 11 on purpose: sorting the list would change which row a position picks.
  const std::vector<int> offices{9, 10, 16, 11};
  const std::vector<int> workshops{13, 14, 15};
  const std::vector<int> outer_workshops{13, 14, 15, 16};
  const std::vector<int> farms{17, 18};
  const std::pair<int, std::vector<int>> castle_level_and_types[town_slot_count] = {
      {1, {1}},
      {5, {2}},
      {1, {3}},
      {3, {4}},
      {2, {12}},
      {1, schools},
      {4, schools},
      {1, offices},
      {1, offices},
      {4, schools},
      {8, schools},
      {3, offices},
      {1, workshops},
      {1, workshops},
      {1, workshops},
      {5, outer_workshops},
      {7, outer_workshops},
      {10, outer_workshops},
      {1, farms},
      {1, farms},
      {1, farms},
      {4, farms},
      {6, farms},
      {9, farms},
      {1, {19}},
  };

  Rows<SlotRow> rows;
  for (const auto& [castle_level, types] : castle_level_and_types) {
    // Slots are numbered from 1 in the order of the list, so an entry put in the middle renumbers
    // those after it. `find_slot_place` must know each number.
    const int slot = static_cast<int>(rows.size()) + 1;
    rows.push_back(
        {.id = slot, .category = find_slot_place(slot)->category, .min_level = castle_level, .types = types});
  }
  return rows;
}

}  // namespace

void add_building_tables(Reference& reference) {
  reference.slots = slot_rows();
  // The rows are pushed from level 0 up, so a level is also its index in the list. The tables must
  // be added only once, or the lists would double.
  for (const Kind& kind : kinds) {
    const std::string name(kind.name);
    reference.building[kind.type] = {
        .id = kind.type, .name = name, .level = kind.castle_level, .quantity = kind.quantity};
    // Screens read one level ahead, also at the top.
    for (int level = 0; level <= MAX_BUILD_LVL + 1; ++level)
      reference.upgrades[name].push_back(upgrade_row(kind, level));
  }
}

}  // namespace brisolt::server
