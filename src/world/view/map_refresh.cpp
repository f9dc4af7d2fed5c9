/*
 * Runs a refresh as a small state machine in which `run` performs one step and returns the next.
 * `start` drives it either from a repeating timer or in a plain loop, so both modes do the same
 * work in the same order. `locate` fixes the centre and the cell for the later steps, even if the
 * view moves on meanwhile.
 */
#include "world/view/map_refresh.h"

#include <limits>

#include "core/game.h"
#include "core/net/lib_sockets.h"
#include "core/state/settings.h"
#include "world/view/svc_world_pos_control.h"
#include "world/view/terrain.h"

namespace brisolt {
namespace {

constexpr Millis lazy_step_time = 10;
constexpr int tiles_per_lazy_step = 15;
/// A burst of refreshes asks the server once, after this much quiet.
constexpr Millis zone_delay = 100;

}  // namespace

MapRefresh::MapRefresh(Game& owner, Terrain& terrain, std::function<Point()> locate)
    : Component(owner), terrain_(terrain), locate_(std::move(locate)) {}

void MapRefresh::start() {
  // Without this an unfinished lazy refresh would go on stepping through the same `next_`.
  timer_lazy_seg.cancel();
  next_ = Step::locate;
  if (game.settings.IS_LAZY_LOAD) {
    timer_lazy_seg = scope.every(lazy_step_time, [this] {
      next_ = run(next_);
      if (next_ == Step::done) timer_lazy_seg.cancel();
    });
  } else {
    while (next_ != Step::done) next_ = run(next_);
  }
}

MapRefresh::Step MapRefresh::run(Step step) {
  switch (step) {
    case Step::locate:
      centre_ = locate_();
      cell_ = libWORLD::get_params_pos_seg(centre_.x, centre_.y);
      return Step::create;
    case Step::create: {
      const int most = game.settings.IS_LAZY_LOAD ? tiles_per_lazy_step : std::numeric_limits<int>::max();
      // A step that used up its whole quota is repeated, as more may be left: results of 15, 15
      // and 10 lead on to `remove` after the third. Without lazy loading the quota is out of
      // reach, so one call is enough.
      return terrain_.fill(tile_window(cell_.column, cell_.row), most) == most ? Step::create : Step::remove;
    }
    case Step::remove:
      terrain_.drop_outside(tile_window(cell_.column, cell_.row));
      game.posControlWORLD.setPos({cell_.column, cell_.row});
      return Step::request;
    case Step::request:
      // Each refresh that gets here replaces the request still waiting. The centre is copied into
      // the callback because a newer refresh may change `centre_` before the delay is over.
      timer_rvz.cancel();
      timer_rvz = scope.after(zone_delay, [this, centre = centre_] { get_visible_zone(centre); });
      break;
    case Step::done: break;
  }
  return Step::done;
}

void MapRefresh::get_visible_zone(Point centre) const {
  const Bounds zone = visible_zone(centre, {_W, _H});
  game.sockets.client.scrollTo(
      {.x = centre.x, .y = centre.y, .x1 = zone.left, .y1 = zone.top, .x2 = zone.right, .y2 = zone.bottom});
}

}  // namespace brisolt
