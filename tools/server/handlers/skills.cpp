// The commander's skills.

#include "military/rules/skill_trees.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

/// A point goes to a skill that is open and not yet full, while the commander has one free.
JsonObject learn(Call& call, Player& player) {
  const std::string id = call.text("name");
  const auto found = find_skill(id);
  if (!found || !can_learn(skill_tree(found->first), player.skills, found->second) || player.skills.sp_free < 1) {
    return refusal();
  }
  const SkillPoints before = points_of(player.skills, id);
  player.skills.skill[id] = {.key = before.key, .value = before.value + 1};
  --player.skills.sp_free;
  return success().set("skill", player.skills);
}

/// The older trees, in which each skill opens once its parent is full.
JsonObject learn_classic(Call& call, Player& player) {
  const std::string id = call.text("name");
  const ClassicSkill* skill = find_classic_skill(id);
  const SkillPoints before = points_of(player.skills, id);
  if (!skill || !is_classic_open(player.skills, *skill) || before.value >= before.key || player.skills.sp_free < 1) {
    return refusal();
  }
  player.skills.skill[id] = {.key = before.key, .value = before.value + 1};
  --player.skills.sp_free;
  return success().set("skill", player.skills);
}

}  // namespace

void add_skill_handlers(Routes& routes) {
  routes.on(routes.cgi.users.skill_add2, learn);
  routes.on(routes.cgi.users.skill_add, learn_classic);
}

}  // namespace brisolt::server
