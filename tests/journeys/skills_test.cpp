/*
 * Checks learning in the skill window and in its older counterpart against two records: the
 * server's, read through me(), and the client's in CONFIG. Tapping a skill selects it, and
 * can_learn() then tells whether the live window would let it be learned.
 */
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "engine/scene/group.h"
#include "engine/widgets/button.h"
#include "military/svc_skills.h"
#include "military/svc_skills_classic.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class SkillTrees : public Journey {
 protected:
  server::Player& me() { return driver.server().realm().world.players.at(game().CONFIG.user_info.id); }
  bool can_learn() const { return game().SCENES.get<svcSkills>().GUI.learn->enabled(); }
  void open() {
    game().SCENES.show<svcSkills>();
    player.wait(600);
  }
};

TEST_F(SkillTrees, FiveLearningsFillTheFirstSkillAndOpenTheNextRow) {
  const int free = game().CONFIG.skills.sp_free;
  ASSERT_GE(free, 5);
  open();
  player.tap_node("skill_infantry_att1");
  EXPECT_FALSE(can_learn()) << "closed until the first is full";

  player.tap_node("skill_infantry_def1");
  for (int i = 0; i < 5; ++i) player.tap_node("learn");
  EXPECT_EQ(me().skills.skill.at("infantry_def1").value, 5);
  EXPECT_EQ(game().CONFIG.skills.sp_free, free - 5);
  EXPECT_FALSE(can_learn()) << "full";
  EXPECT_EQ(game().LOG.events.back().action, "skills");
  EXPECT_EQ(game().LOG.events.back().target, "infantry_def1");

  player.tap_node("skill_cavalry_att1");
  EXPECT_TRUE(can_learn());
  player.tap_node("learn");
  EXPECT_EQ(me().skills.skill.at("cavalry_att1").value, 1);
}

TEST_F(SkillTrees, ARefusalShowsItsToastAndTheTabsKeepTheirPlace) {
  open();
  player.wire.reply("users.skill_add2", R"({"success":0})");
  player.tap_node("learn");
  EXPECT_TRUE(player.shows_key("error_server.error_skill_add2"));
  EXPECT_TRUE(can_learn());
  player.wait(5000);  // Until the toast has gone.

  // Leaves a skill selected on this tab, visits the other and comes back; the text of boost_farm1
  // shows that the selection was kept.
  player.tap_node("tab_main");
  player.tap_node("skill_boost_farm1");
  player.tap_node("tab_army");
  player.tap_node("tab_main");
  EXPECT_TRUE(player.shows_key("pskill.boost_farm1"));

  // With no free points left, the skill selected next must not be learnable.
  game().CONFIG.skills.sp_free = 0;
  player.tap_node("skill_boost_build1");
  EXPECT_FALSE(can_learn());
}

TEST_F(SkillTrees, TheOlderWindowKeepsItsRecordToItself) {
  const std::size_t screens_before = game().SCENES.layer(Layer::screens)->children().size();
  // A scene library of its own keeps the window out of the game's scenes. It is declared first and
  // so outlives the window that was given it.
  const libScenes own(game());
  svcSkillsClassic classic(game(), own);
  const Skills before = game().CONFIG.skills;
  classic.show(before);
  player.tap_node("skill_archerAttack");
  EXPECT_FALSE(game().SCENES.control(Scene::SKILLS, "learn")) << "not the live window";
  EXPECT_EQ(game().SCENES.layer(Layer::screens)->children().size(), screens_before) << "nor in its layer";
  player.tap_node("skill_infantryDefence2");
  player.tap_node("learn");
  player.wait(600);
  // Window and server know the new skill at this point, while CONFIG does not until the window
  // closes and the record is reloaded; the free points are then one fewer.
  EXPECT_EQ(classic.record().skill.at("infantryDefence2").value, 1);
  EXPECT_EQ(me().skills.skill.at("infantryDefence2").value, 1);
  EXPECT_EQ(game().CONFIG.skills.skill.get("infantryDefence2"), nullptr);
  classic.hide();
  player.wait(600);
  EXPECT_FALSE(classic.showed());
  EXPECT_EQ(game().CONFIG.skills.sp_free, before.sp_free - 1) << "the card reloads the record when it closes";
}

}  // namespace
}  // namespace brisolt
