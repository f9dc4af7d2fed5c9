/*
 * Turns a route into a sequence of legs, handed out one for each call of next_leg. A call first
 * turns the walker round if he stands at an end, then measures the leg, plans the pause before it
 * and picks the animation. These steps depend on each other: the pause is looked up by the
 * position after the turn, and the animation needs both the bearing and the pause.
 */
#include "town/rules/walker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "core/helpers/lines.h"
#include "engine/base/random.h"

namespace brisolt {
namespace {

/// The sheets show figures going up, down and to the right; those going left are their mirror images.
struct Facing {
  double bearing;
  int sheet;
  bool mirrored = false;
};

// The entry for 0 must stay first. A bearing of 350 is 35 away from 315 and 350 away from 0, so
// nothing matches and the fallback to the first entry gives the upward sheet, which is right.
constexpr Facing people_facings[] = {{0, 0},     {45, 45},         {90, 90},        {135, 135},
                                     {180, 180}, {225, 135, true}, {270, 90, true}, {315, 45, true}};
constexpr Facing cow_facings[] = {{45, 45}, {135, 135}, {225, 135, true}, {315, 45, true}};

/// The first of the list where none is near.
Facing facing_of(std::span<const Facing> facings, double bearing) {
  const auto found = std::ranges::find_if(facings, [&](Facing one) { return std::abs(one.bearing - bearing) <= 22.5; });
  return found != facings.end() ? *found : facings.front();
}

std::string figure_of(NpcKind kind, Random& random) {
  switch (kind) {
    case NpcKind::guard: return "guard";
    case NpcKind::nobleman: return random.between(0, 1) == 0 ? "nobleman" : "woman1";
    case NpcKind::worker: return "worker";
    case NpcKind::peasant: return "peasant";
    default: return "cow";
  }
}

}  // namespace

// route_ is declared before figure_ and so is filled first, which lets figure_of read the kind
// from it after the move. The figure is drawn once and kept for all legs.
Walker::Walker(NpcRoute route, Random& random) : route_(std::move(route)), figure_(figure_of(route_.kind, random)) {}

std::optional<Leg> Walker::next_leg(Random& random) {
  // Comes before the other checks, since it resets the position they are matched against. At the
  // last of 22 points point_ is 21; after the flip it is 0, at the same place.
  if (checks(CheckAction::reverse)) {
    std::ranges::reverse(route_.way);
    reverse_ = !reverse_;
    point_ = 0;
  }
  if (checks(CheckAction::remove) || point_ + 1 >= std::ssize(route_.way)) return {};

  const WayPoint& start = route_.way[point_];
  Leg leg{.from = start.pos, .to = route_.way[point_ + 1].pos, .layer = start.layer};
  const Point from{leg.from.x, leg.from.y};
  const Point to{leg.to.x, leg.to.y};
  leg.length = distance(from, to);
  if (leg.length > 0) bearing_ = get_angle(from, to);  // One who stays in place does not turn.
  plan_pause(leg, random);
  choose_animation(leg);

  // Length and bearing were taken from the real next point, so the target may be replaced only
  // now. point_ stays, so the next call draws again from the same place and the cow may graze once
  // more.
  if (leg.pause == CheckAction::feed) {
    leg.to = leg.from;
  } else {
    ++point_;
  }
  return leg;
}

bool Walker::applies(const CheckPoint& check) const { return check.point == point_ + 1 && check.reverse == reverse_; }

bool Walker::checks(CheckAction action) const {
  return std::ranges::any_of(route_.check_point,
                             [&](const CheckPoint& check) { return check.type == action && applies(check); });
}

// The first check that applies sets the pause. A cow grazes if the draw from 1 to 5 comes out as
// 3, and then for 5 to 10 seconds; otherwise the search goes on and the leg may have no pause.
void Walker::plan_pause(Leg& leg, Random& random) const {
  for (const CheckPoint& check : route_.check_point) {
    if (!applies(check)) continue;
    const bool feeds = check.type == CheckAction::feed;
    if (feeds && random.between(1, 5) != 3) continue;
    leg.pause = check.type;
    leg.pause_time = Millis{1000} * (feeds ? random.between(5, 10) : check.seconds);
    return;
  }
}

void Walker::choose_animation(Leg& leg) const {
  const Facing facing = is_cow() ? facing_of(cow_facings, bearing_) : facing_of(people_facings, bearing_);
  // Set ahead of the cases, so a figure at work, which has one sheet for all bearings, is still
  // mirrored when it faces left.
  leg.mirrored = facing.mirrored;
  if (is_cow()) {
    leg.animation = fmt::format("town_npc.cow.{}.{}", leg.pause == CheckAction::feed ? "feed" : "walk", facing.sheet);
  } else if (leg.pause == CheckAction::work) {
    leg.animation = fmt::format("town_npc.{}.work", figure_);
  } else {
    leg.animation = fmt::format("town_npc.{}.{}", figure_, facing.sheet);
  }
}

}  // namespace brisolt
