#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

class syncBuild final : public Component {
 public:
  using Component::Component;

  void start_sync();
  void stop_sync();
};

}  // namespace brisolt
