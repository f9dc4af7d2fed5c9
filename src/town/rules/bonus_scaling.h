#pragma once

#include <array>
#include <string_view>

#include "core/state/record.h"

namespace brisolt {

struct Config;

/// What changes a figure. Unused places stay empty.
struct Scaling {
  std::array<std::string_view, 2> bonuses;  ///< Words that are looked for in the names of the running bonuses.
  std::string_view skill;
  bool divide = false;  ///< For times, which bonuses shorten.
};

namespace scaling {
inline constexpr Scaling construction_time{.bonuses = {"speedConstruction"}, .skill = "boost_build1", .divide = true};
inline constexpr Scaling workshop_time{.bonuses = {"industry"}, .skill = "boost_prod1", .divide = true};
inline constexpr Scaling workshop_output{.bonuses = {"industry"}, .skill = "boost_prod1"};
inline constexpr Scaling food_output{.bonuses = {"foodProduction", "farmProduction"}, .skill = "boost_farm1"};
inline constexpr Scaling cotton_output{.bonuses = {"cottonProduction", "farmProduction"}, .skill = "boost_farm1"};
inline constexpr Scaling guild_output{.bonuses = {"resourceCollection"}, .skill = "boost_guild1"};
inline constexpr Scaling hospital_capacity{.bonuses = {"hospitalAmount"}};
}  // namespace scaling

/// The amount with the player's bonuses and skills, rounded up.
Amount normalize_coef(const Config& config, double amount, const Scaling& scaling);

}  // namespace brisolt
