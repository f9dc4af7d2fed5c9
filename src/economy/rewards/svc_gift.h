#pragma once

#include "core/component.h"
#include "core/load_step.h"

namespace brisolt {

/// One-off gifts, and the list of those already claimed.
class svcGift final : public Component {
 public:
  using Component::Component;

  void get_gift_list(const LoadStep& step = {});
};

}  // namespace brisolt
