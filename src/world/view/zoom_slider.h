#pragma once

#include "core/component.h"
#include "engine/input/events.h"
#include "world/view/camera.h"

namespace brisolt {

/// Zooms a camera on the desktop, where there is no second finger. On a device it draws nothing.
class ZoomSlider final : public Component {
 public:
  struct Setup {
    Handle<Group> parent;
    Point place;
    Point pivot;  ///< The point of the screen that stays put.
    std::function<bool()> enabled;
    Action on_move;
    Action on_end;
  };

  ZoomSlider(Game& owner, Camera& camera, Setup setup);

  /// Puts the knob at the camera's zoom.
  void update();

 private:
  void slide(int percent, TouchPhase phase);

  Camera& camera_;
  Setup setup_;
  Handle<Slider> slider_;
};

}  // namespace brisolt
