/*
 * Starts a sign-in by one of two routes, a typed address when `is_win` is set and the network's
 * own sign-in otherwise, and passes the result on.
 */
#include "account/social/svc_facebook.h"

#include "account/social/email_form.h"
#include "account/social/lib_google.h"
#include "core/game.h"
#include "core/lib_platform_info.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "engine/engine.h"

namespace brisolt {

void svcFacebook::auth() {
  if (game.pInfo.is_win) {
    GR = show_email_form(game, [&google = game.GOOGLE](const std::string& email) { google.authRegGmail(email); });
    return;
  }
  SocialSignIn& network = game.engine.device.social(SocialNetwork::facebook);
  network.sign_out();
  network.sign_in([this, alive = scope.lifetime()](const std::optional<std::string>& user_id) {
    // The reply may come after this component has gone, so its lifetime is checked before `this`
    // is used.
    if (alive.alive()) FBListener(user_id);
  });
}

void svcFacebook::FBListener(const std::optional<std::string>& user_id) {
  // Without a user id nothing is passed on; an id of 42 becomes "fb@42".
  if (user_id) game.GOOGLE.authRegGmail("fb@" + *user_id);
}

}  // namespace brisolt
