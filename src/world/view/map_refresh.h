#pragma once

#include <cstdint>
#include <functional>

#include "core/component.h"
#include "world/rules/view_geometry.h"

namespace brisolt {

class Terrain;

/// Catches up with a view that has come to rest: lays the tiles around it, shows its cell, and asks the server what
/// stands there. With lazy loading on, that is spread over short steps.
class MapRefresh final : public Component {
 public:
  /// `locate` gives the map point in the centre of the view.
  MapRefresh(Game& owner, Terrain& terrain, std::function<Point()> locate);

  /// Abandons a refresh that has not finished.
  void start();
  /// The map point that the last refresh was made around.
  Point centre() const { return centre_; }

 private:
  enum class Step : std::uint8_t { locate, create, remove, request, done };

  Step run(Step step);
  void get_visible_zone(Point centre) const;

  Terrain& terrain_;
  std::function<Point()> locate_;
  Step next_ = Step::done;
  Point centre_;
  Segment cell_;
  Timer timer_lazy_seg;
  Timer timer_rvz;
};

}  // namespace brisolt
