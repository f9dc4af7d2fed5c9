#include "pending/unbuilt.h"
#include "profile/svc_edit_avatar.h"
#include "profile/svc_player.h"
#include "profile/svc_throne.h"

namespace brisolt {

void svcPlayer::get_scene(std::optional<Id>, const Action& onComplete) {
  close_unbuilt(game, key);
  call(onComplete);
}

void svcThrone::show() { close_unbuilt(game, key); }

void svcEditAvatar::show(const Params& params) {
  close_unbuilt(game, key);
  call(params.failed);
}

}  // namespace brisolt
