#pragma once

#include "core/component.h"

namespace brisolt {

class libAttributionAnalytics final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
