#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class svcDownPanel;

/// Dresses the bottom panel for spring for as long as it lives, whenever the panel is open. The start-up makes none.
class svcSpring final : public Component {
 public:
  explicit svcSpring(Game& owner);

 private:
  void decor_down();
  void lift_parade_button();
  void dress(const svcDownPanel& panel);

  Handle<Image> flowers_;  ///< They go with the panel, like the rest.
};

}  // namespace brisolt
