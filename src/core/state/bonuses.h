#pragma once

#include <string>
#include <string_view>

#include "core/state/table.h"

namespace brisolt {

struct Bonus {
  Millis key = 0;    ///< When it ends.
  double value = 0;  ///< Mostly a percentage.

  void fields(auto& field) {
    field("key", key);
    field("value", value);
  }
};

/// The running bonuses, by name.
struct Bonuses : Table<std::string, Bonus> {
  using Table::Table;

  /// The sum of the values of all whose name contains the word, such as "industry" for "vipindustry" too.
  double sum_of(std::string_view word) const {
    double sum = 0;
    for (const auto& [name, bonus] : *this) {
      if (name.find(word) != std::string::npos) sum += bonus.value;
    }
    return sum;
  }
};

struct VipInfo {
  int lvl = 0;
  Amount pts = 0;
  Millis time = 0;  ///< When the VIP period ends.
  UnknownFields unknown;

  void fields(auto& field) {
    field("lvl", lvl);
    field("pts", pts);
    field("time", time);
  }
};

}  // namespace brisolt
