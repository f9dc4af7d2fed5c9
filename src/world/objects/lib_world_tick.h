#pragma once

#include <string>

#include "core/component.h"
#include "core/protocol/reply.h"

namespace brisolt {

class libWorldTick final : public Component {
 public:
  using Component::Component;

  void check(const Reply&);
  Json convert(const Json& record);
};

}  // namespace brisolt
