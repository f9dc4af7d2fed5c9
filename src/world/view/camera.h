#pragma once

#include <functional>

#include "engine/scene/nodes_fwd.h"
#include "engine/time/tween.h"
#include "world/rules/view_geometry.h"

namespace brisolt {

/// Moves and scales a group that holds a map, whose top-left corner is the group's origin.
class Camera {
 public:
  struct Setup {
    Handle<Group> layer;                       ///< Its parent lies at the screen's origin.
    Size extent;                               ///< Of the map, whatever reaches beyond it.
    ZoomRange range;                           ///< For the player's own zooming.
    std::function<Bounds(double zoom)> cover;  ///< The part of the screen that the map is not to leave bare.
  };

  /// One point of the map, shown at one point of the screen.
  struct Shot {
    Point on_map;
    Point on_screen;
    double zoom = 1;
  };

  explicit Camera(Setup setup) : setup_(std::move(setup)) {}

  const ZoomRange& range() const { return setup_.range; }
  /// During a glide, the zoom that it will end at.
  double zoom() const;
  Point to_map(Point on_screen) const;
  Point to_screen(Point on_map) const;
  /// The shot that keeps in place what is under that point now.
  Shot shot_at(Point on_screen) const { return {to_map(on_screen), on_screen, zoom()}; }

  /// Comes as close to the shot as the map's borders allow. Like `glide`, it ends a glide that is under way.
  void jump(const Shot& shot);
  void glide(const Shot& shot, Millis time, Action on_arrival);
  void stop() const { glide_.cancel(); }

 private:
  Setup setup_;
  Tween glide_;
  double glide_zoom_ = 1;
};

}  // namespace brisolt
