#include "core/game.h"
#include "pending/profile_links.h"
#include "pending/unbuilt.h"
#include "profile/svc_edit_avatar.h"

namespace brisolt {

void svcEditAvatar::show(const Params& params) {
  close_unbuilt(game, key);
  call(params.failed);
}

void open_skills(Game& game) { close_unbuilt(game, Scene::SKILLS); }

void open_forge(Game& game) { close_unbuilt(game, Scene::CRAFT); }

void open_private_chat(Game& game, const LetterTo&, const Json*) { close_unbuilt(game, Scene::PRIVATE_CHAT); }

}  // namespace brisolt
