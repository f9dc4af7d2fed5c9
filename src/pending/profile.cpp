#include "account/settings/svc_settings.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "pending/unbuilt.h"
#include "profile/svc_edit_avatar.h"
#include "profile/svc_player.h"
#include "profile/svc_throne.h"

namespace brisolt {

void svcPlayer::get_scene(std::optional<Id> id, const Action& onComplete) {
  close_unbuilt(game, key);
  // The player's own card is the way into the settings.
  if (!id || id == game.CONFIG.user_info.id) game.SCENES.show(&svcSettings::create);
  call(onComplete);
}

// Until the card is built there is no badge to draw, but the record is kept up to date.
void svcPlayer::refresh_free() {
  game.api.cgi_perform(game.cgi.users.skill_normalize2, [this](const Reply& reply) {
    if (reply.succeeded()) reply.read("skill", game.CONFIG.skills);
  });
}

void svcThrone::show() { close_unbuilt(game, key); }

void svcEditAvatar::show(const Params& params) {
  close_unbuilt(game, key);
  call(params.failed);
}

}  // namespace brisolt
