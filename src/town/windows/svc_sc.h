#pragma once

#include <vector>

#include "core/component.h"
#include "core/state/building.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Pane;
struct LevelLine;

/// The older level window of the chancery. The registry does not know it, and nothing in the game opens it.
class svcSC final : public Component {
 public:
  using Component::Component;

  void show(const Building& building);
  void hide();

 private:
  /// Gives the row's box.
  Handle<Rect> draw_row(const Pane& row, int level, int current_level, const std::vector<LevelLine>& lines);

  Handle<Group> GR;
};

}  // namespace brisolt
