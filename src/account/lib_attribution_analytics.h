#pragma once

#include <string_view>

#include "core/component.h"

namespace brisolt {

/// Reports the milestones of a new player to the device's analytics service.
class libAttributionAnalytics final : public Component {
 public:
  explicit libAttributionAnalytics(Game& owner);

  /// The event's token is its entry of the setting `analytics_events`. All of "player_level_1", "player_level_2" and so
  /// on share the entry "player_level".
  void trackEvent(std::string_view name);
};

}  // namespace brisolt
