#pragma once

#include <memory>

#include "core/component.h"
#include "engine/device/services.h"

namespace brisolt {

class SimulatedAds;

/// Advertisements for a reward: the device's service, or in the "simulator" environment a stand-in of our own. It
/// turns the service's phases into a callback for a video watched to its end and one for a video closed early.
class libADS final : public Component {
 public:
  /// Each may be left out.
  struct Callbacks {
    Action success;
    Action skip;
    Action failed;  ///< Nothing could be shown.
  };

  explicit libADS(Game& owner);
  ~libADS() override;

  void init();
  /// True when a video has begun. Without one, `failed` runs and the system's alert says so.
  bool show_rewarded_video(Callbacks callbacks);
  bool show_interstitial(Callbacks callbacks);
  bool show_banner();
  void hide_banner();
  bool can_show(AdType type);

  void adListener(AdPhase phase);

  /// The stand-in, in the "simulator" environment after `init`.
  SimulatedAds* simulator() const { return simulator_.get(); }

 private:
  Ads& service();
  bool start(AdType type, Callbacks callbacks);

  std::unique_ptr<SimulatedAds> simulator_;
  bool listening_ = false;
  Action event_success;
  Action event_skip;
  bool is_playbackEnded = false;
};

}  // namespace brisolt
