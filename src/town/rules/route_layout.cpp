/*
 * Turns a few corner points into a walking route and gives each point a drawing layer. Stretches
 * between corners are first divided into legs, then each resulting point is tested against the
 * areas that tall things cover. Those areas come from the slots, the decorations and the harbour
 * gate.
 */
#include "town/rules/route_layout.h"

#include <algorithm>
#include <cmath>

#include "town/rules/building_artwork.h"
#include "town/rules/town_decorations.h"
#include "town/rules/town_places.h"
#include "town/rules/town_streets.h"

namespace brisolt {
namespace {

/// The part of the picture in which something tall hides a walker's feet.
struct Cover {
  TownPoint ground;
  double half_width = 0;
  double height = 0;

  bool hides(TownPoint feet) const {
    // y grows downwards. With ground at 500 and a height of 205, feet between 295 and 500 are
    // hidden; at 500 or below the walker stands in front.
    return std::abs(feet.x - ground.x) < half_width && feet.y < ground.y && feet.y > ground.y - height;
  }
};

std::vector<Cover> town_covers() {
  std::vector<Cover> covers;
  for (const SlotPlace& place : params_slots) {
    // Peasants work on a farm's field, so there only the houses at the back count.
    const bool farm = place.slot == SlotKind::farm;
    covers.push_back(
        {place.pos + TownPoint{0, farm ? -22 : artwork::plot_frame.drop}, farm ? 90.0 : 135.0, farm ? 120.0 : 205.0});
  }
  for (const Decoration& one : town_decorations(1)) {
    covers.push_back({one.pos + TownPoint{0, one.height * 0.3}, one.height * 0.45, one.height * 0.8});
  }
  covers.push_back({streets::harbour_gate + TownPoint{0, 10}, 130, 110});
  return covers;
}

WayPoint way_point(TownPoint pos) {
  // Built on the first call and kept, since the covers do not depend on the route.
  static const std::vector<Cover> covers = town_covers();
  const TownPoint feet = pos + TownPoint{0, npc_feet_drop};
  return {pos, std::ranges::any_of(covers, [&](const Cover& cover) { return cover.hides(feet); }) ? 1 : 2};
}

TownPoint between(TownPoint from, TownPoint to, double share) {
  return {std::round(std::lerp(from.x, to.x, share)), std::round(std::lerp(from.y, to.y, share))};
}

// Needs at least two corners. Stretches of 300 and 100 with a count of 5 end as 3 legs and 1 leg:
// the first is cut to 150, then to 100. A count below the number of corners removes none.
std::vector<int> legs_per_stretch(const std::vector<TownPoint>& corners, int count) {
  std::vector<int> legs(corners.size() - 1, 1);
  const auto leg_length = [&](std::size_t stretch) {
    const TownPoint step = corners[stretch + 1] - corners[stretch];
    return std::hypot(step.x, step.y) / legs[stretch];
  };
  for (int points = static_cast<int>(corners.size()); points < count; ++points) {
    std::size_t longest = 0;
    for (std::size_t stretch = 1; stretch < legs.size(); ++stretch) {
      if (leg_length(stretch) > leg_length(longest)) longest = stretch;
    }
    ++legs[longest];
  }
  return legs;
}

}  // namespace

std::vector<WayPoint> lay_out_way(const std::vector<TownPoint>& corners, int count) {
  std::vector<WayPoint> way;
  const std::vector<int> legs = legs_per_stretch(corners, count);
  for (std::size_t stretch = 0; stretch < legs.size(); ++stretch) {
    const auto along = [&](double leg) { return between(corners[stretch], corners[stretch + 1], leg / legs[stretch]); };
    // Stops short of the end corner, which the next stretch adds as its own start; the last corner
    // is added after the loop.
    for (int leg = 0; leg < legs[stretch]; ++leg) way.push_back(way_point(along(leg)));
  }
  way.push_back(way_point(corners.back()));
  return way;
}

}  // namespace brisolt
