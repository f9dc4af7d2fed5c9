#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class libAttributionAnalytics final : public Component {
 public:
  using Component::Component;

  void trackEvent(std::string_view);
};

}  // namespace brisolt
