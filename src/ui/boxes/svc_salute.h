#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Fireworks over a castle.
class svcSalute final : public Component {
 public:
  struct Params {
    Handle<Group> gr;
    double x = 0;
    double y = 0;
    double size = 1;  ///< The scale, which chance varies a little.
    int loop = 1;
  };
  using Component::Component;

  /// Starts one firework in `gr`. Its group removes itself at the end.
  Handle<Group> new_(const Params& params);
};

}  // namespace brisolt
