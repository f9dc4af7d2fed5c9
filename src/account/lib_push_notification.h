#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class libPushNotification final : public Component {
 public:
  using Component::Component;

  void listener(const struct Notification&);
  void go_bait();
  void go_recruting();
  void go_create_upgrade();
  void cancel_all();
};

}  // namespace brisolt
