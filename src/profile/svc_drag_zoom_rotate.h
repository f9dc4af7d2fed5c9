#pragma once

#include <memory>
#include <vector>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"
#include "profile/rules/gesture_geometry.h"

namespace brisolt {

struct Touch;

/// Makes a picture movable with the fingers: one drags it, two or more drag, turn and scale it about the point between
/// them. Away from a touch screen a mouse click leaves its dot behind, so that a second click makes a pair to turn and
/// scale with; a double tap takes a dot away, and half a second after the last release all go.
///
/// The object's parent must lie at the screen's origin, unscaled, since the dots are on the screen.
class svcDragZoomRotate final : public Component {
 public:
  struct Params {
    Handle<> obj;
    bool is_rotation = false;
    bool is_zoom = false;
    double min_zoom = 1;
    double max_zoom = 3;
    Action borders;  ///< After every move and every release, to keep the object where it must be.
  };

  explicit svcDragZoomRotate(Game& owner);
  ~svcDragZoomRotate() override;

  /// False, and nothing changes, without an object.
  bool set(const Params& p);
  /// Leaves the object where it stands; false without an object.
  bool reset(const Handle<>& obj);

  /// The dots now down on the object.
  std::size_t dots_of(const Handle<>& obj) const;

 private:
  struct Dot {
    Handle<> node;
    int finger = 0;
  };
  struct Controlled {
    Params params;
    std::vector<Dot> dots;
    std::vector<TrackedDot> tracked;  ///< One for each dot, in the same order.
    Point prevCentre;
    Timer timer_garbage;
  };

  Controlled* find(const Handle<>& obj);
  bool on_object(Controlled& controlled, const Touch& touch);
  void add_dot(Controlled& controlled, const Touch& touch);
  bool on_dot(const Handle<>& obj, const Handle<>& dot, const Touch& touch);
  void moved(Controlled& controlled);
  void lifted(Controlled& controlled, const Handle<>& dot, bool remove);
  void dot_garbage(Controlled& controlled);

  /// Only on a touch screen is every finger's dot gone when it lifts.
  const bool on_device_;
  std::vector<std::unique_ptr<Controlled>> controlled_;
};

}  // namespace brisolt
