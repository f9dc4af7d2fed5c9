#pragma once

#include "core/component.h"

namespace brisolt {

class libPushNotification final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
