#pragma once

#include <string>

#include "core/component.h"
#include "town/rules/proposal.h"

namespace brisolt {

class libTown final : public Component {
 public:
  using Component::Component;

  void actual_build(int);
  void follow_proposal(const Proposal&);
};

}  // namespace brisolt
