/*
 * Declares a component with one method of its own, which takes a Reply.
 */
#pragma once

#include <string>

#include "core/component.h"
#include "core/protocol/reply.h"

namespace brisolt {

class svcSystemMessages final : public Component {
 public:
  using Component::Component;

  void new_(const Reply&);
};

}  // namespace brisolt
