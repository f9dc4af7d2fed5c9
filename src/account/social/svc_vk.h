#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Begins a sign-in through the second social network. What follows a sign-in, `GO`, is not decided yet and does
/// nothing; on the desktop the e-mail form stands in for the network and leads nowhere either.
class svcVK final : public Component {
 public:
  using Component::Component;

  void auth();
  void GO() {}

  Handle<Group> GR;  ///< The desktop's e-mail form, while it is shown.
  int gone = 0;      ///< How many sign-ins have reached `GO`.
};

}  // namespace brisolt
