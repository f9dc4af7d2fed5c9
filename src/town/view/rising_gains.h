#pragma once

#include <string>

#include "core/component.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The amounts that float up from a building when its output is collected. Points are in the layer's coordinates.
class RisingGains final : public Component {
 public:
  RisingGains(Game& owner, Handle<Group> layer);

  /// They rise one after another, the last first.
  void show_resources(Point from, const Resources& gains);
  void show_units(Point from, UnitId unit, Amount count);

 private:
  void raise(Point from, const std::string& icon, double icon_scale, Amount amount);

  Handle<Group> GR_COLLECT;
};

}  // namespace brisolt
