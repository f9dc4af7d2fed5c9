/*
 * Checks the two skill trees: which skills hang from which, and when a skill opens and takes
 * points. find_skill turns an id into a place, and the tree turns places back into ids and links.
 * What a player has learnt lives apart from the tree, in a Skills record that is_open and
 * can_learn read beside it.
 */
#include "military/rules/skill_trees.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

using Place = SkillTree::Place;

// Gives the parents as ids so that the expectations can be read. The id must exist, and because
// find_skill is not told the tab, the caller has to name the one that holds it.
std::vector<std::string> parents_of(SkillTab tab, const std::string& id) {
  const auto found = find_skill(id);
  std::vector<std::string> ids;
  for (const Place parent : skill_tree(tab).links(found->second)) ids.push_back(skill_tree(tab).at(parent));
  return ids;
}

TEST(SkillTrees, EachSkillHangsFromTheRowAbove) {
  using Ids = std::vector<std::string>;
  EXPECT_EQ(parents_of(SkillTab::army, "infantry_def1"), Ids{});
  EXPECT_EQ(parents_of(SkillTab::army, "archers_att1"), Ids{"infantry_def1"});
  EXPECT_EQ(parents_of(SkillTab::army, "cavalry_def1"), Ids{"cavalry_att1"});
  // The lists are compared as vectors, so the order of the links counts too.
  EXPECT_EQ(parents_of(SkillTab::army, "siege_town1"), (Ids{"archers_def1", "infantry_def2", "cavalry_def1"}));
  EXPECT_EQ(parents_of(SkillTab::army, "cavalry_att5"), Ids{"cavalry_att4"});
  EXPECT_EQ(parents_of(SkillTab::main, "rss_protection1"), Ids{"boost_recruite1"});
  EXPECT_EQ(skill_tree(SkillTab::army).places().size(), 39);
  EXPECT_EQ(skill_tree(SkillTab::main).places().size(), 11);
}

TEST(SkillTrees, ASkillOpensOnceOneAboveIsFullAndTakesPointsWhileNotFull) {
  const SkillTree& army = skill_tree(SkillTab::army);
  Skills skills{.sp_free = 3};
  const Place siege = find_skill("siege_town1")->second;
  EXPECT_FALSE(is_open(army, skills, siege));
  // The key is the number of points that fills the skill and the value is what has been put in,
  // here 7 of 5.
  skills.skill["infantry_def2"] = {.key = 5, .value = 7};
  EXPECT_TRUE(is_open(army, skills, siege)) << "one full skill above is enough, and more than full is full";
  EXPECT_TRUE(can_learn(army, skills, siege));
  EXPECT_FALSE(can_learn(army, skills, find_skill("infantry_def2")->second)) << "full";
  EXPECT_EQ(points_of(skills, "archers_hp1").key, 5) << "unknown skills take five";
  skills.sp_free = 0;
  // The skill is still open, but learning also needs a free point.
  EXPECT_FALSE(can_learn(army, skills, siege));
}

}  // namespace
}  // namespace brisolt
