#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/svc_decor_fr.h"

namespace brisolt {

/// The window frame in its plainer form: always over its background, with every separator the width of the screen's
/// content. It is made by whoever draws it, not at start-up, and its frame goes with the group that it is drawn into.
class svcDecorFr2 final : public Component {
 public:
  struct Params {
    Handle<Group> gr;
    std::optional<std::string> title;
    std::optional<double> sep;
    std::optional<double> sep2;
    std::optional<double> sep3;
    std::optional<svcDecorFr::Icon> icon;
  };

  using Component::Component;

  Handle<Group> show(const Params& params);
  /// The frame leaves with its group, so there is nothing to remove here.
  void hide() {}
};

}  // namespace brisolt
