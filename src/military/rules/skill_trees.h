#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/skills.h"

namespace brisolt {

/// A tree of the commander's skills: rows from the top, each of three columns that are empty or hold a skill id. A
/// row holds one skill, in the middle, or three.
struct SkillTree {
  using Row = std::array<std::string, 3>;
  std::vector<Row> rows;

  struct Place {
    std::size_t row = 0;
    std::size_t column = 1;
  };
  /// The skills of the row above that this one hangs from.
  std::vector<Place> links(Place place) const;
  const std::string& at(Place place) const { return rows[place.row][place.column]; }
  std::vector<Place> places() const;
};

enum class SkillTab { army, main };
const SkillTree& skill_tree(SkillTab tab);

/// Learned 0 of 5 for a skill that the record does not hold.
SkillPoints points_of(const Skills& skills, const std::string& id);
bool is_maxed(const Skills& skills, const std::string& id);
/// The first row is open; below, a skill opens once one of those it hangs from is learned in full.
bool is_open(const SkillTree& tree, const Skills& skills, SkillTree::Place place);
/// Whether a point may go to the skill now.
bool can_learn(const SkillTree& tree, const Skills& skills, SkillTree::Place place);
/// Where the skill stands in either tree, if anywhere.
std::optional<std::pair<SkillTab, SkillTree::Place>> find_skill(const std::string& id);

/// The older trees: each skill but a root hangs from one parent and opens once that one is learned in full.
struct ClassicSkill {
  std::string id;
  std::string parent;  ///< Empty for a root.
  double x = 0;        ///< Its place on the window, in shares of the screen.
  double y = 0;
};
const std::vector<ClassicSkill>& classic_tree(SkillTab tab);
const ClassicSkill* find_classic_skill(const std::string& id);
bool is_classic_open(const Skills& skills, const ClassicSkill& skill);

}  // namespace brisolt
