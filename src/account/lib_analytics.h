#pragma once

#include <functional>
#include <string>

#include "core/component.h"

namespace brisolt {

/// A second analytics service, beside the attribution one, kept for callers to come. Loading it is all that happens:
/// each of its operations does nothing and reports nothing back.
class libAnalytics final : public Component {
 public:
  explicit libAnalytics(Game& owner) : Component(owner) { init(); }

  void init() {}
  void send_event(const std::string& /*event*/) {}
  /// Never calls `callback`: there is no deep link to hand over.
  void get_deferred_deep_link(const std::function<void(const std::string&)>& /*callback*/) {}
};

}  // namespace brisolt
