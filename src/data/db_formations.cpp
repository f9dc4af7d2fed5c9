/*
 * Builds the list of battle formations once, on first use, with their bonuses in percent. The
 * order matters, because each title key comes from the position.
 */
#include "data/db_formations.h"

#include <fmt/format.h>

namespace brisolt {
namespace {

constexpr int top_tier = 8;

/// One percentage for each tier of a class, the last of them for the top tier.
Formation::Percentages tiers(std::string_view unit_class, std::initializer_list<int> percentages) {
  Formation::Percentages result;
  // Counts back from the top tier: six values for "siege" start at 8 - 6 = 2, and the increment
  // makes the first key "siege3" and the last "siege8". More than eight values would run below
  // tier 1.
  int tier = top_tier - static_cast<int>(percentages.size());
  for (const int percent : percentages) result[fmt::format("{}{}", unit_class, ++tier)] = percent;
  return result;
}

Rows<Formation> make_formations() {
  Rows<Formation> list{
      {1, {{"all", 10}}},
      {6, {{"all", 5}}, {{"all", 5}}},
      {8, {{"all", 5}}, {{"range", 10}}},
      {10, tiers("warrior", {8, 8, 8, 8, 8, 8, 9, 10}), tiers("siege", {10, 10, 10, 10, 15, 15})},
      {12, tiers("knight", {10, 10, 10, 10, 10, 10}), {{"melee", 10}}},
      {14, {{"all", 20}}},
      {16, {{"all", 10}}, {{"all", 10}}},
      {19, {{"all", 10}}, {{"range", 20}}},
      {22, tiers("warrior", {15, 15, 15, 15, 15, 15, 18, 20}), tiers("siege", {20, 20, 20, 20, 25, 25})},
      {25, tiers("knight", {20, 20, 20, 20, 20, 20}), {{"melee", 10}}},
  };
  // Numbered from 1, the same way as `Rows::get` counts positions.
  int number = 0;
  for (Formation& formation : list) formation.title_key = fmt::format("formations.{}", ++number);
  return list;
}

}  // namespace

const Rows<Formation>& formations() {
  static const auto list = make_formations();
  return list;
}

}  // namespace brisolt
