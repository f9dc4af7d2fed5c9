/*
 * Starts the network, then either goes on at once with an existing session or signs in first; both
 * ways end in the same `go` step, which counts and calls `GO`.
 */
#include "account/social/svc_vk.h"

#include "account/social/email_form.h"
#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/state/settings.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "engine/engine.h"

namespace brisolt {

void svcVK::auth() {
  if (game.pInfo.is_win) {
    GR = show_email_form(game, {});
    return;
  }
  SocialSignIn& network = game.engine.device.social(SocialNetwork::vk);
  network.start(game.settings.vk_app_id, {"notify"});
  const auto go = [this] {
    ++gone;
    GO();
  };
  if (network.signed_in()) return go();
  // `go` holds `this`, so the lifetime is checked before it is called. A reply without a user id
  // is not counted.
  network.sign_in([go, alive = scope.lifetime()](const std::optional<std::string>& user_id) {
    if (alive.alive() && user_id) go();
  });
}

}  // namespace brisolt
