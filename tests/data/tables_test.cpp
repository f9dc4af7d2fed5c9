/*
 * Checks the game's built-in tables against the shipped texts and against each other. A text that
 * isn't found is noted in `missing`, so a test can simply ask for every key and look at that list
 * at the end. The other tests pin single entries, chosen at the edges of a table or where a value
 * is worked out from others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/helpers/look_ups.h"
#include "data/db_building.h"
#include "data/db_formations.h"
#include "data/db_items.h"
#include "data/db_npc.h"
#include "data/db_tasks.h"
#include "data/db_town_obj.h"
#include "data/lib_convertor.h"
#include "data/science_catalogue.h"
#include "data/skill_params.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "world/rules/unik_builds.h"

namespace brisolt {
namespace {

using testing::IsEmpty;

class Tables : public testing::Test {
 protected:
  // Must stand before `texts`, which takes it in its initialiser: members are built in the order
  // of their declaration.
  MissingAssets missing;
  Texts texts{files::program_folder() / "assets/texts", missing};
};

TEST_F(Tables, EveryEntryHasItsTexts) {
  for (const auto& [id, key] : db_items()) {
    // The result isn't needed; the search itself asks for the item's text and so reports a missing
    // one.
    search_item(texts, id);
    texts("inventory", key + "_desc");
  }
  for (const auto& [id, unit] : client_base()) search_unit(texts, id);
  for (const auto& [key, unit] : units_class()) texts(unit.title_key);
  for (const auto& [id, task] : TASKS().daily) texts(task.title_key);
  for (const auto& [id, task] : TASKS().special) texts(task.title_key);
  for (const Formation& formation : formations()) texts(formation.title_key);
  for (const auto& [key, kind] : Builds()) {
    // A building without a title key has no title to look for.
    if (!kind.title_key.empty()) texts(kind.title_key);
  }
  for (const ScienceGroup& group : getArrowSkills()) {
    for (const Science& science : group.value) {
      texts(science.name_key());
      texts(science.desc_key());
    }
  }
  for (const BigMineSite& mine : ar_mining) texts("mines", mine.number);
  EXPECT_THAT(missing.list(), IsEmpty());
}

TEST_F(Tables, ItemsAndUnitsAreFoundById) {
  EXPECT_EQ(search_item(texts, 1000).value().image, "artefacts/artefact_rss.png");
  EXPECT_EQ(search_item(texts, 2001).value().image, "items/ny_toys.png");
  EXPECT_FALSE(search_item(texts, 301));
  EXPECT_EQ(item_id_of("stone_viol"), -4);

  EXPECT_EQ(search_unit(texts, 15).value().image, "units/shooting/_shooting7.png");
  // Ids 15 and 16 lie on either side of the border between two classes: the last shooter and the
  // first knight.
  EXPECT_EQ(search_unit(texts, 16).value().image, "units/stables/_knight1.png");
  EXPECT_FALSE(search_unit(texts, 29));
}

TEST_F(Tables, TheSpecialChainHasNoGapAndKeepsItsGifts) {
  std::set<int> places;
  for (const auto& [id, task] : TASKS().special) places.insert(task.priory);
  EXPECT_EQ(*places.begin(), 1);
  // Entries are kept by id, so an id written twice would leave one entry fewer than the last place
  // in the chain.
  EXPECT_EQ(*places.rbegin(), std::ssize(TASKS().special)) << "an id stands twice";

  EXPECT_EQ(TASKS().special.at("build_hospital").gift_id, 201);
  EXPECT_EQ(TASKS().special.at("upgrade_foundry_2").gift_id, 216);
  EXPECT_EQ(TASKS().special.at("upgrade_weaving_2").target, "weaving_workshop");
}

TEST_F(Tables, ASkillGivesItsIncrementForEachPoint) {
  const Skills skills{.skill = {{"trade_boost1", {5, 5}}, {"archers_crit1", {5, 3}}, {"archers_att3", {5, 4}}}};
  // The second number of a skill is its points: 5 points at 5 each give 25, and below 3 points at
  // 2 each give 6.
  EXPECT_EQ(skill_bonus(skills, "trade_boost1"), 25);
  EXPECT_EQ(skill_bonus(skills, "archers_crit1"), 6);
  // Points alone aren't enough: this skill has 4 and still gives nothing. The next one isn't among
  // the player's skills at all.
  EXPECT_EQ(skill_bonus(skills, "archers_att3"), 0);
  EXPECT_EQ(skill_bonus(skills, "boost_build1"), 0);
}

TEST_F(Tables, SciencesAreFoundInTheirGroups) {
  EXPECT_EQ(fndCategory("Forging"), "Town");
  EXPECT_FALSE(fndParams("Alchemy"));
  // One known name in the list is enough: "Alchemy" isn't found, as the line above shows, but
  // "HighMorale" is.
  EXPECT_TRUE(fndType({"Alchemy", "HighMorale"}));
  EXPECT_EQ(science_cost(5).gold, "1.28M");
  // Past the last cost there is a dash in place of a price.
  EXPECT_EQ(science_cost(6).gold, "---");
}

TEST_F(Tables, DerivedEntriesComeOutRight) {
  const UnitBuilding& butts = town_obj().at("butts");
  EXPECT_EQ(butts.max_lvl, 7);
  EXPECT_EQ(butts.units.of("shooter4"), 3);
  EXPECT_EQ(butts.lvls.at(2), 12);
  EXPECT_EQ(butts.buy.at("cotton").at(2), 200);

  EXPECT_EQ(Builds().size(), 26);
  // Fewer than the 26 entries of the table, since the count leaves seven of them out.
  EXPECT_EQ(builds_count(), 19);
  EXPECT_EQ(formations().get(9)->defense.of("warrior7"), 18);
  EXPECT_EQ(formations().get(9)->buff.of("siege3"), 20);
  // The buff goes by the unit's exact key: `siege3` has it, `siege2` doesn't.
  EXPECT_EQ(formations().get(9)->buff.of("siege2"), 0);

  EXPECT_EQ(libConvertor::DB().at("res").size(), 27);
  // "food" and "rubies" are renamed to the client's "wheat" and "ruby", the amounts stay as they
  // are, and "clouth_1" keeps its name.
  EXPECT_EQ(libConvertor::to("res", {{"food", 5}, {"rubies", 2}, {"clouth_1", 1}}),
            (Resources{{"wheat", 5}, {"ruby", 2}, {"clouth_1", 1}}));
}

}  // namespace
}  // namespace brisolt
