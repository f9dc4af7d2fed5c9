#include "town/view/town_panning.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/group.h"

namespace brisolt {
namespace {

constexpr double tap_slop = 20;
/// The strip of `FULL_H` that the bottom panel covers.
constexpr double down_panel_share = 0.07;

}  // namespace

TownPanning::TownPanning(Game& owner, Options options)
    : Component(owner),
      options_(std::move(options)),
      lowest_{std::min(FULL_W - options_.size, 0.0), std::min(FULL_H * (1 - down_panel_share) - options_.size, 0.0)} {
  options_.map->on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

Point TownPanning::goal_of(Point point) const {
  const double y = std::min(FULL_H / 2 - point.y, 0.0);
  // Once the lower edge comes into sight, the map rises far enough to clear the bottom panel.
  return clamped({FULL_W / 2 - point.x, y < FULL_H - options_.size ? lowest_.y : y});
}

Point TownPanning::clamped(Point position) const {
  return {std::clamp(position.x, lowest_.x, 0.0), std::clamp(position.y, lowest_.y, 0.0)};
}

Point TownPanning::destination() const { return scroll_.running() ? destination_ : options_.map->position(); }

Bounds TownPanning::moves_from(Point position) const {
  return {lowest_.x - position.x, lowest_.y - position.y, -position.x, -position.y};
}

void TownPanning::center_on(Point point, Millis time, Action on_arrival) {
  move_to(goal_of(point), time, std::move(on_arrival));
}

void TownPanning::move_to(Point position, Millis time, Action on_arrival) {
  const Point goal = clamped(position);
  grip_.reset();
  scroll_.cancel();
  arrivals_.push_back(std::move(on_arrival));
  const auto arrive = [this] {
    for (const Action& arrival : std::exchange(arrivals_, {})) call(arrival);
  };
  if (time <= 0) {
    options_.map->set_position(goal);
    return arrive();
  }
  destination_ = goal;
  scroll_ = scope.tween(options_.map, {.time = time, .x = goal.x, .y = goal.y, .on_complete = arrive});
}

void TownPanning::touch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) dragged_ = false;
  if (std::abs(touch.travel().x) >= tap_slop || std::abs(touch.travel().y) >= tap_slop) dragged_ = true;
  if (touch.is_over() || scroll_.running() || !options_.may_drag()) return grip_.reset();

  if (touch.phase == TouchPhase::began) {
    if (grip_ && grip_->finger != touch.finger) return grip_.reset();  // A pinch, and the town has no zoom.
    grip_ = Grip{touch.finger, touch.start, touch.position};
    return call(options_.on_grab);
  }
  // A finger may have come down on a panel, and only have slid onto the map.
  if (!grip_ || grip_->finger != touch.finger || grip_->start != touch.start) return;
  if (dragged_) options_.map->take_focus(touch.finger);
  follow(touch.position);
}

// A move that would cross an edge is dropped for that axis.
void TownPanning::follow(Point finger) {
  const Point wanted = options_.map->position() + finger - grip_->last;
  if (wanted.x >= lowest_.x && wanted.x <= 0) {
    options_.map->set_x(wanted.x);
    grip_->last.x = finger.x;
  }
  if (wanted.y >= lowest_.y && wanted.y <= 0) {
    options_.map->set_y(wanted.y);
    grip_->last.y = finger.y;
  }
}

}  // namespace brisolt
