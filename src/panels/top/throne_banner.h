#pragma once

#include <string>

#include "core/component.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Tells which alliance holds the throne and for how long, and leads to the throne's fort on the map.
class ThroneBanner final : public Component {
 public:
  struct Holder {
    std::string flag;
    std::string alias;
    Seconds time = 0;  ///< What is left.
  };

  /// The banner hangs under the power plate.
  ThroneBanner(Game& owner, Handle<Group> parent, const Bounds& power_plate);

  void show(const Holder& holder);
  void hide();

 private:
  void add_words(const Holder& holder, double width);
  void expire();
  void go_to_throne();

  Handle<Group> parent_;
  Bounds power_plate_;
  Handle<Group> banner_;
};

}  // namespace brisolt
