/*
 * Shows the state of the garden's production beside its building: a countdown, a chest waiting to
 * be touched, or the chest opening. `draw` picks the view from the garden's record and
 * `collecting_`, and `clear` gives each view a fresh group. A touch leads from `open` through a
 * short wait to `collect`, whose reply ends in `take_content` and a new countdown, or in a message
 * and a redraw. The wait runs on the session, not on the drawn group, so redrawing does not stop
 * it.
 */
#include "town/view/svc_town_port.h"

#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/rules/production.h"
#include "ui/kit/countdown.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/time_plate.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {

void svcTownPort::init(const Handle<Group>& host, Bounds slot) {
  host_ = host;
  // For a slot 100 wide, the middle lies 30 right of the slot's centre and 45 above it, and `sz`
  // is 40.
  center_ = slot.center() + Point{0.3, -0.45} * slot.width();
  sz = slot.width() * 0.4;
  draw();
}

void svcTownPort::hide() {
  GR->remove();
  host_ = {};
}

// Looked up afresh at each use, since callbacks run later and the record may have changed
// meanwhile. Null when there is no garden.
Building* svcTownPort::garden() const {
  const Building* found = game.CONFIG.buildings.named(kinds::mysticalgarden);
  return found ? game.CONFIG.buildings.at_slot(found->slot) : nullptr;
}

void svcTownPort::draw() {
  clear();
  const Building* record = garden();
  if (!record) return;
  // Comes before the readiness check: until the reply arrives the record may still say ready, and
  // the chest would be offered for a second touch.
  if (collecting_.alive()) return draw_opening_chest();
  if (is_garden_chest_ready(*record, game.now())) return draw_waiting_chest();
  if (record->state == BuildingState::IN_PRODUCES) draw_countdown(record->timeActive);
}

void svcTownPort::draw_countdown(Seconds cycle_start) {
  const TimePlate bar(GR, {.size = {sz, sz * 0.25},
                           .picture = "town/timer/bg_timer_build.png",
                           .tint = filter::Monotone{{1, 0.5, 0.5}},
                           .alpha = 0.5,
                           .shade = 0.5,
                           .font_size = _H * 0.015});
  count_down(game, bar.group()->scope(),
             {.until = cycle_start + garden_cycle,
              .show = [bar](Seconds left) { bar.show(left, double(garden_cycle - left) / garden_cycle); },
              .on_end =
                  [this] {
                    // The record must leave `IN_PRODUCES` before `draw` reads it, or the countdown
                    // branch could be taken again.
                    if (Building* record = garden()) record->state = BuildingState::END_PRODUCES;
                    draw();
                  }});
}

void svcTownPort::draw_waiting_chest() {
  const auto body = add_body();
  body->set_name("garden_chest");
  on_touch_down(body, [this] { open(); });
  game.libANIMATION.show(GR, "town_port.chest_top", {.fit_width = sz});

  const auto beckon = [this] {
    const auto sparkle = game.libANIMATION.play(GR, "town_port.chest_idle", {.fit_width = sz}, 1);
    sparkle->on_end([sparkle] { sparkle->remove(); });
    // The hop lasts 200 + 80 ms and is over 1680 ms after the sparkle begins, well before the next
    // round at 3000.
    GR->scope().after(1400, [this] { hop(_H * 0.02, 200); });
  };
  GR->scope().every(3000, beckon);
  beckon();
}

void svcTownPort::open() {
  const Building* record = garden();
  if (!record) return;
  // Set before `draw`, which then shows the opening chest. That view has no touch handler, so the
  // chest cannot be opened twice.
  collecting_ = game.session.lifetime();
  game.session.after(500, [this, id = record->id] { collect(id); });
  draw();
  game.LOG.dispatch({.action = "build", .result = "get_gift", .target = std::string(kinds::mysticalgarden)});
}

void svcTownPort::draw_opening_chest() {
  add_body();
  game.libANIMATION.play(GR, "town_port.chest_top", {.fit_width = sz}, 1);
  GR->scope().after(250, [this] { game.libANIMATION.play(GR, "town_port.chest_light", {.fit_width = sz}); });
  // The chest lands and clicks after 380 ms, before the request goes out at 500.
  hop(_H * 0.04, 300, [this] { game.sound.click(); });
}

void svcTownPort::collect(Id garden_id) {
  // A copy, so the garden's id does not end up in the shared request description.
  auto request = game.cgi.building.collect;
  request.url = garden_id;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    // Cleared first, so that after a failure `draw` can offer the chest again.
    collecting_ = {};
    if (reply.get<Resources>("resources") && reply.get<int>("success") != 0) return take_content(reply);
    toast_failure(game, reply, "collect_build");
    draw();
  });
}

void svcTownPort::take_content(const Reply& reply) {
  if (const Building* record = garden()) game.libTOWN.take_collected_resources(reply, record->slot);
  const auto renewed = game.libTOWN.take_building(reply);

  // By this clock, which may lag behind the server's, the new cycle may not have begun yet.
  clear();
  const bool is_known = renewed && !is_garden_chest_ready(*renewed, game.now());
  // Calls the countdown directly, because `draw` would put the chest back if the record still
  // looked ready. Without a usable record, a full cycle is counted from now.
  draw_countdown(is_known ? renewed->timeActive : game.now());
}

// Timers and tweens of the previous view belong to the old group and go with it.
void svcTownPort::clear() {
  GR->remove();
  GR = host_->add_group({.x = center_.x, .y = center_.y});
}

Handle<Image> svcTownPort::add_body() { return GR->add_image("interface/port/chest_bottom.png", {.fit_width = sz}); }

// Both heights are reckoned from `center_`, not from the current position, so repeated hops do not
// make the chest drift.
void svcTownPort::hop(double height, Millis rise_time, Action on_landing) {
  GR->tween({.time = rise_time, .y = center_.y - height, .on_complete = [this, on_landing = std::move(on_landing)] {
               GR->tween({.time = 80, .y = center_.y, .on_complete = on_landing});
             }});
}

}  // namespace brisolt
