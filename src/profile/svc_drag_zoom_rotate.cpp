/*
 * A touch on a controlled object puts a dot, a small circle on the loading layer, under the
 * finger, and from then on the dot receives that finger's events. Its moves pass through on_dot to
 * moved, which turns the change of the tracked points into a shift, turn and scale of the object;
 * releases end in lifted. The callbacks keep handles and look the entry up again through find, so
 * an event that comes after reset finds nothing. The vectors dots and tracked share their indices
 * and must change together.
 */
#include "profile/svc_drag_zoom_rotate.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "engine/input/events.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"

namespace brisolt {
namespace {

constexpr Millis dot_lifetime = 500;

bool is_touch_screen(const libPlatformInfo& platform) { return platform.name == "Android" || platform.is_iphone; }

}  // namespace

svcDragZoomRotate::svcDragZoomRotate(Game& owner) : Component(owner), on_device_(is_touch_screen(owner.pInfo)) {}

svcDragZoomRotate::~svcDragZoomRotate() = default;

bool svcDragZoomRotate::set(const Params& p) {
  if (!p.obj) return false;
  // Setting an object a second time replaces its entry, so no object has two.
  reset(p.obj);
  controlled_.push_back(std::make_unique<Controlled>(Controlled{.params = p}));
  const Handle<> obj = p.obj;
  obj->on_touch([this, obj](const Touch& touch) {
    Controlled* found = find(obj);
    return found && on_object(*found, touch);
  });
  return true;
}

bool svcDragZoomRotate::reset(const Handle<>& obj) {
  if (!obj) return false;
  if (Controlled* found = find(obj)) {
    // The dots lie on another layer than the object, so they must be removed before the entry that
    // knows them is erased.
    dot_garbage(*found);
    obj->on_touch({});
    std::erase_if(controlled_, [found](const auto& each) { return each.get() == found; });
  }
  return true;
}

std::size_t svcDragZoomRotate::dots_of(const Handle<>& obj) const {
  for (const auto& each : controlled_) {
    if (each->params.obj == obj) return each->dots.size();
  }
  return 0;
}

svcDragZoomRotate::Controlled* svcDragZoomRotate::find(const Handle<>& obj) {
  // Entries whose object has gone are dropped on the way. The others stay at their address when
  // the vector shifts, since it holds pointers to them.
  std::erase_if(controlled_, [](const auto& each) { return !each->params.obj; });
  for (const auto& each : controlled_) {
    if (each->params.obj == obj) return each.get();
  }
  return nullptr;
}

bool svcDragZoomRotate::on_object(Controlled& controlled, const Touch& touch) {
  if (touch.phase != TouchPhase::began) return false;
  add_dot(controlled, touch);
  return true;
}

void svcDragZoomRotate::add_dot(Controlled& controlled, const Touch& touch) {
  // A dot left by an earlier mouse click must outlive this new one to make a pair, so its pending
  // removal is called off.
  controlled.timer_garbage.cancel();
  const auto layer = game.SCENES.layer(Layer::loading);
  const Handle<> dot = layer->add_circle(FULL_H * 0.022, {.fill = rgb(0xffffff, 0.5)},
                                         {.x = touch.position.x, .y = touch.position.y, .name = "tracking_dot"});
  const Handle<> obj = controlled.params.obj;
  dot->on_touch([this, obj, dot](const Touch& event) { return on_dot(obj, dot, event); });
  if (!on_device_) {
    dot->on_tap([this, obj, dot](const Tap& tap) {
      Controlled* found = find(obj);
      if (tap.count < 2 || !found) return false;
      lifted(*found, dot, true);
      return true;
    });
  }
  controlled.dots.push_back({.node = dot, .finger = touch.finger});
  controlled.tracked.push_back({.position = touch.position});
  // The centre jumps when a dot joins: with dots at x 100 and 300 it goes from 100 to 200. Setting
  // the reference anew keeps the next move from taking those 100 for a drag.
  controlled.prevCentre = calcAvgCentre(controlled.tracked);
  updateTracking(controlled.prevCentre, controlled.tracked);
  dot->take_focus(touch.finger);
}

bool svcDragZoomRotate::on_dot(const Handle<>& obj, const Handle<>& dot, const Touch& touch) {
  Controlled* found = find(obj);
  if (!found) return false;
  Controlled& controlled = *found;
  const auto at = std::ranges::find(controlled.dots, dot, &Dot::node);
  if (at == controlled.dots.end()) return false;
  const auto index = static_cast<std::size_t>(at - controlled.dots.begin());
  switch (touch.phase) {
    case TouchPhase::began:
      // Another finger that lands on a dot is a dot of its own, on the object below.
      if (on_device_) return false;
      // A dot left behind by the mouse is picked up again.
      controlled.timer_garbage.cancel();
      at->finger = touch.finger;
      dot->take_focus(touch.finger);
      return true;
    case TouchPhase::moved:
      // A move without the finger's focus, such as a mouse passing over a dot left behind, is
      // consumed but changes nothing.
      if (!dot->has_focus(touch.finger)) return true;
      dot->set_position(touch.position);
      controlled.tracked[index].position = touch.position;
      moved(controlled);
      return true;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      dot->release_focus(touch.finger);
      // On a touch screen the dot goes with its finger. Elsewhere it stays until the timer clears
      // it or a double tap takes it away.
      lifted(controlled, dot, on_device_);
      return true;
  }
  return false;
}

void svcDragZoomRotate::moved(Controlled& controlled) {
  const Params& params = controlled.params;
  const Handle<>& obj = params.obj;
  const Point centre = calcAvgCentre(controlled.tracked);
  updateTracking(controlled.prevCentre, controlled.tracked);
  const bool several = controlled.tracked.size() > 1;
  // One dot gives no angle or distance to compare, so it drags with turn 0 and scale 1.
  const double rotate = several ? calcAverageRotation(controlled.tracked) : 0;
  const double scale = several ? calcAverageScaling(controlled.tracked) : 1;
  if (params.is_rotation) obj->set_rotation(obj->rotation() + rotate);
  if (params.is_zoom) {
    // The limits apply to the object's total scale, not to the step: at 2.8, a step of 1.2 gives
    // 3.36 and is held at a max_zoom of 3.
    const double zoom = std::clamp(obj->scale().x * scale, params.min_zoom, params.max_zoom);
    obj->set_scale({zoom, zoom});
  }
  // The place follows the measured scale and turn, also where the object's own are held or off.
  obj->set_position(moved_position(obj->position(), centre, controlled.prevCentre, scale, rotate));
  // The old centre is needed by the calls above, so it is replaced last.
  controlled.prevCentre = centre;
  call(params.borders);
}

void svcDragZoomRotate::lifted(Controlled& controlled, const Handle<>& dot, bool remove) {
  if (remove) {
    const auto at = std::ranges::find(controlled.dots, dot, &Dot::node);
    if (at != controlled.dots.end()) {
      // The index comes from the iterator into dots, which the erase on the next line invalidates,
      // so tracked goes first.
      controlled.tracked.erase(controlled.tracked.begin() + (at - controlled.dots.begin()));
      controlled.dots.erase(at);
      dot->remove();
    }
    if (!controlled.tracked.empty()) {
      // The remaining dots have another centre, and without a new reference the object would jump
      // at the next move.
      controlled.prevCentre = calcAvgCentre(controlled.tracked);
      updateTracking(controlled.prevCentre, controlled.tracked);
    }
  }
  if (!on_device_) {
    controlled.timer_garbage.cancel();
    // The timer keeps the object's handle, not the entry, because the entry may be reset before
    // the time is up.
    controlled.timer_garbage = scope.after(dot_lifetime, [this, obj = controlled.params.obj] {
      if (Controlled* found = find(obj)) dot_garbage(*found);
    });
  }
  call(controlled.params.borders);
}

void svcDragZoomRotate::dot_garbage(Controlled& controlled) {
  controlled.timer_garbage.cancel();
  for (const Dot& dot : controlled.dots) dot.node->remove();
  controlled.dots.clear();
  controlled.tracked.clear();
}

}  // namespace brisolt
