#include "core/game.h"
#include "pending/profile_links.h"
#include "pending/unbuilt.h"

namespace brisolt {

void open_skills(Game& game) { close_unbuilt(game, Scene::SKILLS); }

void open_forge(Game& game) { close_unbuilt(game, Scene::CRAFT); }

void open_private_chat(Game& game, const LetterTo&, const Json*) { close_unbuilt(game, Scene::PRIVATE_CHAT); }

}  // namespace brisolt
