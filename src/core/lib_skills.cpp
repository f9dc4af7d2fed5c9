/*
 * Looks up skill bonuses in the configuration and refills that from the server.
 */
#include "core/lib_skills.h"

#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/skill_params.h"

namespace brisolt {

double libSkills::getBonus(std::string_view skill_id) const { return skill_bonus(game.CONFIG.skills, skill_id); }

void libSkills::getSkillsFromServer(const LoadStep& step) {
  game.api.cgi_perform(game.cgi.users.skill_normalize2, [this, step](const Reply& reply) {
    // A failed reply leaves the skills as they were. On success they are read before the next load
    // step starts.
    if (!reply.succeeded()) return call(step.failed);
    reply.read("skill", game.CONFIG.skills);
    call(step.success);
  });
}

}  // namespace brisolt
