#pragma once

#include <string>

#include "core/state/settings.h"

namespace brisolt {

/// What kind of device the game runs on.
struct libPlatformInfo {
  explicit libPlatformInfo(const Settings& settings)
      : name(settings.platform_name),
        imei(settings.DEVICE_ID),
        is_win(name == "Win"),
        is_iphone(name == "iPhone OS" || name == "iOS"),
        is_simulator(settings.ENVIRONMENT == "simulator") {}

  std::string name;
  std::string imei;
  bool is_win;
  bool is_iphone;
  bool is_simulator;
};

}  // namespace brisolt
