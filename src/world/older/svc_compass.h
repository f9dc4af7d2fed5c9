#pragma once

#include <functional>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The older map screen's compass, at its bottom-left corner, which opens the overview map.
class svcCompass final : public Component {
 public:
  struct Params {
    Handle<Group> group;         ///< Where it is drawn; a group of its own when none is given.
    std::function<void()> open;  ///< Opens the overview map.
  };

  using Component::Component;
  ~svcCompass() override;

  void show(const Params& params);
  /// Removes the group that it drew into.
  void hide();
  void groupVisible(bool visible);

 private:
  Handle<Group> GR;
};

}  // namespace brisolt
