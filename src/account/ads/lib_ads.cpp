/*
 * Routes advertisement requests to the device's service or the simulated one, and turns the phases
 * that come back into the caller's callbacks. `init` picks the service, subscribes to it and
 * starts it. `start` stores the callbacks of a full-screen advertisement and shows it, and
 * `adListener` runs one of them when it closes. There is one pair of stored callbacks, so a later
 * `start` replaces it.
 */
#include "account/ads/lib_ads.h"

#include "account/ads/simulated_ads.h"
#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"

namespace brisolt {

libADS::libADS(Game& owner) : Component(owner) {}

libADS::~libADS() = default;

Ads& libADS::service() {
  if (simulator_) return *simulator_;
  return game.engine.device.ads();
}

void libADS::init() {
  if (game.pInfo.is_simulator && !simulator_) simulator_ = std::make_unique<SimulatedAds>(game);
  // A second `init` starts the service again but must not add a second listener, which would
  // handle each phase twice.
  if (!listening_) {
    service().on_phase.listen(scope.lifetime(), [this](AdPhase phase) { adListener(phase); });
    listening_ = true;
  }
  service().start({.app_key = game.settings.ads_app_key, .types = {AdType::rewarded_video}, .for_children = true});
}

bool libADS::can_show(AdType type) { return service().can_show(type); }

bool libADS::start(AdType type, Callbacks callbacks) {
  if (!service().can_show(type)) {
    if (callbacks.failed) callbacks.failed();
    return false;
  }
  // Stored before `show`, which may report phases before it returns.
  event_success = std::move(callbacks.success);
  event_skip = std::move(callbacks.skip);
  service().show(type);
  return true;
}

bool libADS::show_rewarded_video(Callbacks callbacks) {
  Action failed = std::move(callbacks.failed);
  // The caller's own `failed` runs first, then the alert.
  callbacks.failed = [this, failed] {
    if (failed) failed();
    game.engine.dialogs.alert(game.TEXTS("gui.error_ads_2", 1), game.TEXTS("gui.error_ads_2", 2),
                              {game.TEXTS("gui.error_ads_2", 3)});
  };
  return start(AdType::rewarded_video, std::move(callbacks));
}

bool libADS::show_interstitial(Callbacks callbacks) { return start(AdType::interstitial, std::move(callbacks)); }

bool libADS::show_banner() {
  // Banners bypass `start`, so they leave the callbacks of a full-screen advertisement alone.
  if (!service().can_show(AdType::banner)) return false;
  service().show(AdType::banner);
  return true;
}

void libADS::hide_banner() { service().hide_banner(); }

void libADS::adListener(AdPhase phase) {
  switch (phase) {
    case AdPhase::playback_ended: is_playbackEnded = true; return;
    case AdPhase::closed: {
      // Each runs at most once for an advertisement, and after the state is reset: it may start the next one.
      const Action event = is_playbackEnded ? std::move(event_success) : std::move(event_skip);
      is_playbackEnded = false;
      // The move above took only one callback; the other must go too, or it would linger after its
      // advertisement.
      event_success = {};
      event_skip = {};
      if (event) event();
      return;
    }
    case AdPhase::init:
    case AdPhase::displayed:
    case AdPhase::clicked:
    case AdPhase::hidden: return;
  }
}

}  // namespace brisolt
