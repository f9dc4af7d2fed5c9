#pragma once

#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "town/rules/townsfolk_routes.h"

namespace brisolt {

class Random;

/// From one point of a route to the next, with the pause that comes before it.
struct Leg {
  TownPoint from;
  TownPoint to;
  int layer = 1;
  std::string animation;
  bool mirrored = false;
  std::optional<CheckAction> pause;
  Millis pause_time = 0;
  double length = 0;  ///< Design units. A grazing cow stays where it is for as long as it would have walked.
};

/// Where one of the townsfolk is on his route, which he walks out and back without end.
class Walker {
 public:
  /// A nobleman may turn out to be a lady.
  Walker(NpcRoute route, Random& random);

  bool is_cow() const { return route_.kind == NpcKind::cow; }
  /// Nothing once the route has dropped him.
  std::optional<Leg> next_leg(Random& random);

 private:
  bool checks(CheckAction action) const;
  bool applies(const CheckPoint& check) const;
  void plan_pause(Leg& leg, Random& random) const;
  void choose_animation(Leg& leg) const;

  NpcRoute route_;  ///< Its points are in the order in which they are being walked.
  std::string figure_;
  int point_ = 0;  ///< Where the next leg starts, counted from 0.
  bool reverse_ = false;
  double bearing_ = 0;  ///< Degrees clockwise from straight up.
};

}  // namespace brisolt
