#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/record.h"

namespace brisolt {

struct Science {
  std::string_view id;

  /// Among the texts.
  std::string name_key() const;
  std::string desc_key() const;
};

struct ScienceGroup {
  std::string_view name;
  std::array<Science, 4> value;
  std::string_view type = "Skills";
};

/// The five groups of an alliance's sciences.
std::span<const ScienceGroup> getArrowSkills();

// Each look-up gives nothing for an id that is not in the catalogue.
std::optional<Science> fndParams(std::string_view id);
/// The name and the type of the science's group.
std::optional<std::string_view> fndCategory(std::string_view id);
std::optional<std::string_view> searchsSkills(std::string_view id);
/// Whether any of the ids is a science.
bool fndType(const std::vector<std::string>& ids);

/// What a level of a science costs, as it is shown.
struct ScienceCost {
  std::string scrolls = "---";
  std::string gold = "---";
  std::string time = "---";
};

/// Dashes beyond the fifth level, which is the last.
ScienceCost science_cost(int level);

}  // namespace brisolt
