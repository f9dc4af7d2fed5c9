/*
 * Opens the screens that the player card leads to, each through the scene manager, so that callers
 * need not include the chat, craft or skills headers.
 */
#include "profile/profile_links.h"

#include "chat/svc_private_chat.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "economy/svc_craft.h"
#include "military/svc_skills.h"

namespace brisolt {

void open_skills(Game& game) { game.SCENES.show<svcSkills>(); }

void open_forge(Game& game) { game.SCENES.show<svcCraft>(); }

// An empty alias is passed on as no value, not as an empty text. The history is moved into the
// scene's parameters.
void open_private_chat(Game& game, const LetterTo& partner, std::optional<Reply> dialog) {
  game.SCENES.show<svcPrivateChat>({.skin = partner.skin,
                                    .alias = partner.alias.empty() ? std::nullopt : std::optional(partner.alias),
                                    .nickname = partner.nickname,
                                    .ido = partner.ido,
                                    .dialogs = std::move(dialog)});
}

}  // namespace brisolt
