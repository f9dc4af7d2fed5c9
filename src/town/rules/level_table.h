#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisolt {

struct Config;
struct Reference;

/// One thing that a level of a building gives.
struct LevelLine {
  std::string caption;  ///< Its key among the `town_obj` texts.
  std::string value;
  int formations = 0;    ///< How many formation icons stand in place of a value.
  bool stacked = false;  ///< The value stands under the caption, and not beside it.
};

using LevelLines = std::vector<LevelLine>;

/// What each level gives, from level 1 on: for the military centre, the hospital, the forge and the secret chancery.
std::vector<LevelLines> level_table(const Config& config, const Reference& reference, std::string_view kind);

/// A level in the fixed table of the older chancery window.
struct ChanceryLevel {
  int t_town = 0;
  int t_army = 0;
  int fail_chance = 0;
  double add = 0;
};

constexpr ChanceryLevel old_chancery_level(int level) {
  return {.t_town = 124 - 4 * level,
          .t_army = 62 - 2 * level,
          .fail_chance = 49 - level,
          .add = level < 16 ? 0 : 3 + 0.5 * (level - 16)};
}

}  // namespace brisolt
