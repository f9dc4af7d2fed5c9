#pragma once

#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The short line that tells of a private message. A newer one replaces it at once.
class svcTipsNewMsg final : public Component {
 public:
  using Component::Component;

  void show(const std::string& text);
  void hide();

  Handle<Group> GR;
};

}  // namespace brisolt
