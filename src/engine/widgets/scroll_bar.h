#pragma once

#include "engine/scene/nodes_fwd.h"
#include "engine/time/tween.h"

namespace brisolt {

class ScrollAxis;

/// The thin mark along one edge of a scroll view that shows, while it moves, which part is in sight.
class ScrollBar {
 public:
  enum class Edge { right, bottom };

  ScrollBar() = default;
  ScrollBar(Group& view, Edge edge);

  /// Fades again by itself.
  void show(const ScrollAxis& axis);

 private:
  Handle<Rect> thumb_;
  Edge edge_ = Edge::right;
  Tween fade_;
};

}  // namespace brisolt
