/*
 * Loads skills through a scripted server reply and checks that a refused reply leaves the bonus of
 * the last good one in place.
 */
#include "core/lib_skills.h"

#include "support/journey.h"

namespace brisolt {
namespace {

class SkillsStep : public Offline {
 protected:
  /// Which of its callbacks the step ran.
  std::string load(std::string reply) {
    // Both callbacks append, so a step that ran both, or one of them twice, fails the comparison.
    std::string outcome;
    player.wire.reply("users.skill_normalize2", std::move(reply));
    game().skills.getSkillsFromServer({[&] { outcome += "success"; }, [&] { outcome += "failed"; }});
    player.wait(100);
    return outcome;
  }
};

TEST_F(SkillsStep, StoresTheSkillsAndKeepsThemThroughARefusal) {
  EXPECT_EQ(load(R"({"success": 1, "skill": {"skill": {"boost_farm1": {"key": 5, "value": 3}}}})"), "success");
  EXPECT_EQ(load(R"({"success": 0, "skill": {}})"), "failed");
  EXPECT_EQ(game().skills.getBonus("boost_farm1"), 6);
}

}  // namespace
}  // namespace brisolt
