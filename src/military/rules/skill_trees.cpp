/*
 * Holds two generations of skill trees as constant tables and answers, from a player's record,
 * which skills are open and may take a point. The grid trees derive their links from the layout of
 * neighbouring rows, while the classic lists name each parent outright. Both kinds read progress
 * through points_of(), where key is the most a skill can take and value is what has been learned.
 * The tables are built once, on first use, and are not changed afterwards, so references and
 * pointers into them stay valid.
 */
#include "military/rules/skill_trees.h"

#include <algorithm>

namespace brisolt {
namespace {

// Must stay above 0: with 0 of 0, is_maxed() would call an unlearned skill full and open whatever
// hangs from it.
constexpr int default_most = 5;

// The layout is also the rule of what opens what, since links() reads it: moving a skill or
// filling an empty cell changes the parents of its row and of the row below.
SkillTree make_army_tree() {
  return {{{"", "infantry_def1", ""},
           {"archers_att1", "infantry_att1", "cavalry_att1"},
           {"archers_def1", "infantry_def2", "cavalry_def1"},
           {"", "siege_town1", ""},
           {"archers_hp1", "infantry_hp1", "cavalry_hp1"},
           {"archers_att2", "infantry_att2", "cavalry_att2"},
           {"archers_crit1", "infantry_crit1", "cavalry_crit1"},
           {"", "archers_hp2", ""},
           {"", "cavalry_hp2", ""},
           {"archers_att3", "infantry_att3", "cavalry_att3"},
           {"archers_def2", "infantry_def3", "cavalry_def2"},
           {"archers_crit2", "infantry_crit2", "cavalry_crit2"},
           {"", "siege_town2", ""},
           {"", "cavalry_att4", ""},
           {"archers_att4", "infantry_att4", "cavalry_att5"},
           {"archers_def3", "infantry_def4", "cavalry_def3"},
           {"archers_hp3", "infantry_hp2", "cavalry_hp3"}}};
}

SkillTree make_main_tree() {
  return {{{"", "boost_build1", ""},
           {"boost_guild1", "boost_farm1", "boost_prod1"},
           {"boost_wood1", "boost_gold1", "boost_ore1"},
           {"", "boost_recruite1", ""},
           {"trade_boost1", "recruite_price1", "rss_protection1"}}};
}

std::size_t filled(const SkillTree::Row& row) {
  return static_cast<std::size_t>(std::ranges::count_if(row, [](const std::string& id) { return !id.empty(); }));
}

}  // namespace

// Between two full rows a skill hangs only from the one straight above; otherwise it hangs from
// every skill of the row above. So archers_def1 has the single parent archers_att1, siege_town1
// below it has all three of the def row, and each of the three hp1 skills has siege_town1.
std::vector<SkillTree::Place> SkillTree::links(Place place) const {
  // The row is unsigned, so without this return the top row would look up a row far past the end.
  if (place.row == 0) return {};
  const Row& above = rows[place.row - 1];
  const bool both_full = filled(above) == 3 && filled(rows[place.row]) == 3;
  std::vector<Place> parents;
  for (std::size_t column = 0; column < 3; ++column) {
    if (!above[column].empty() && (!both_full || column == place.column)) parents.push_back({place.row - 1, column});
  }
  return parents;
}

std::vector<SkillTree::Place> SkillTree::places() const {
  std::vector<Place> all;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (!rows[row][column].empty()) all.push_back({row, column});
    }
  }
  return all;
}

// Any tab but army gives the main tree.
const SkillTree& skill_tree(SkillTab tab) {
  static const SkillTree army = make_army_tree();
  static const SkillTree main = make_main_tree();
  return tab == SkillTab::army ? army : main;
}

SkillPoints points_of(const Skills& skills, const std::string& id) {
  const SkillPoints* points = skills.skill.get(id);
  return points ? *points : SkillPoints{.key = default_most, .value = 0};
}

bool is_maxed(const Skills& skills, const std::string& id) {
  const SkillPoints points = points_of(skills, id);
  return points.value >= points.key;
}

// One full parent is enough: siege_town1 opens at 5 of 5 in cavalry_def1 even with nothing in the
// other two. The test for no parents has to stand apart, because any_of over an empty list is
// false and would keep the top row shut.
bool is_open(const SkillTree& tree, const Skills& skills, SkillTree::Place place) {
  const auto parents = tree.links(place);
  return parents.empty() ||
         std::ranges::any_of(parents, [&](SkillTree::Place parent) { return is_maxed(skills, tree.at(parent)); });
}

bool can_learn(const SkillTree& tree, const Skills& skills, SkillTree::Place place) {
  return skills.sp_free != 0 && !is_maxed(skills, tree.at(place)) && is_open(tree, skills, place);
}

// An empty id finds nothing, as places() leaves out the empty cells.
std::optional<std::pair<SkillTab, SkillTree::Place>> find_skill(const std::string& id) {
  for (const SkillTab tab : {SkillTab::army, SkillTab::main}) {
    for (const SkillTree::Place place : skill_tree(tab).places()) {
      if (skill_tree(tab).at(place) == id) return std::pair{tab, place};
    }
  }
  return std::nullopt;
}

// A parent is named by its id within the same list, and the empty parent marks the root.
const std::vector<ClassicSkill>& classic_tree(SkillTab tab) {
  static const std::vector<ClassicSkill> army{{"infantryDefence2", "", 0.5, 0.25},
                                              {"archerAttack", "infantryDefence2", 0.2, 0.42},
                                              {"infantryAttack", "infantryDefence2", 0.5, 0.42},
                                              {"cavalryAttack", "infantryDefence2", 0.8, 0.42},
                                              {"archerDefence", "archerAttack", 0.2, 0.59},
                                              {"infantryDefence", "infantryAttack", 0.5, 0.59},
                                              {"cavalryDefence", "cavalryAttack", 0.8, 0.59}};
  static const std::vector<ClassicSkill> economy{{"buildSpeed", "", 0.5, 0.3},
                                                 {"guildProduction", "buildSpeed", 0.2, 0.5},
                                                 {"farmProduction", "buildSpeed", 0.5, 0.5},
                                                 {"prodProduction", "buildSpeed", 0.8, 0.5}};
  return tab == SkillTab::army ? army : economy;
}

// The pointer leads into the static lists, so the caller neither owns nor frees it; it is null for
// an unknown id.
const ClassicSkill* find_classic_skill(const std::string& id) {
  for (const SkillTab tab : {SkillTab::army, SkillTab::main}) {
    for (const ClassicSkill& skill : classic_tree(tab)) {
      if (skill.id == id) return &skill;
    }
  }
  return nullptr;
}

bool is_classic_open(const Skills& skills, const ClassicSkill& skill) {
  if (skill.parent.empty()) return true;
  const SkillPoints parent = points_of(skills, skill.parent);
  return parent.value == parent.key;
}

}  // namespace brisolt
