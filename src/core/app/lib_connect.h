/*
 * A plain Component with inherited constructors and no behaviour added.
 */
#pragma once

#include "core/component.h"

namespace brisolt {

class libConnect final : public Component {
 public:
  using Component::Component;
};

}  // namespace brisolt
