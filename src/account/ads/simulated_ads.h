#pragma once

#include <map>

#include "core/component.h"
#include "engine/device/services.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// What stands in for the advertising service in the "simulator" environment: plain placeholder screens, and a video
/// that plays for three seconds. It reports the phases that the service would, and always has an advertisement.
class SimulatedAds final : public Ads, public Component {
 public:
  static constexpr int video_seconds = 3;

  explicit SimulatedAds(Game& owner);
  ~SimulatedAds() override;

  void start(const Options& options) override;
  bool can_show(AdType) const override { return true; }
  void show(AdType type) override;
  void hide_banner() override;

  /// The placeholder of that kind while it is shown.
  Handle<Group> screen(AdType type) const;

 private:
  void show_banner();
  void show_full_screen(AdType type);
  void add_close_button(AdType type, const Handle<Group>& screen);
  void remove(AdType type);

  Handle<Group> layer_;
  std::map<AdType, Handle<Group>> screens_;
};

}  // namespace brisolt
