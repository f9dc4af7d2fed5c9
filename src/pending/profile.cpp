/*
 * A private chat closes its scene at once; addressee and JSON are ignored.
 */
#include "core/game.h"
#include "pending/unbuilt.h"
#include "profile/profile_links.h"

namespace brisolt {

void open_private_chat(Game& game, const LetterTo&, const Json*) { close_unbuilt(game, Scene::PRIVATE_CHAT); }

}  // namespace brisolt
