#include "profile/profile_links.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "economy/svc_craft.h"
#include "military/svc_skills.h"

namespace brisolt {

void open_skills(Game& game) { game.SCENES.show<svcSkills>(); }

void open_forge(Game& game) { game.SCENES.show<svcCraft>(); }

}  // namespace brisolt
