#include "account/lib_gpgs.h"

#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/state/config.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace brisolt {

void libGPGS::login(const GoogleSignIn::OnAccount& event) {
  if (game.pInfo.is_simulator) return event(game.settings.FAKE_MAIL);
  GSI().sign_in(game.settings.google_client_id, game.session.lifetime().guard(event));
}

void libGPGS::logout(const Action& event) {
  if (game.CONFIG.sign_mode == SignMode::google) GSI().sign_out(event);
}

GoogleSignIn& libGPGS::GSI() const { return game.engine.device.google(); }

}  // namespace brisolt
