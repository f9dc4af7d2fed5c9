#pragma once

#include "art/town/site.h"

namespace brisolt::art::world {

enum class Rampart { none, fence, palisade, stone };
enum class Turret { none, timber, square, round, pointed, domed };

/// A square castle with its gate to the left.
struct Castle {
  double half = 70;  ///< From the middle to the walls.
  Rampart rampart = Rampart::stone;
  double wall_height = 26;
  Turret turret = Turret::pointed;
  int turrets = 4;  ///< On the corners, from the back to the front.
  bool gate_towers = false;
  double keep_height = 0;   ///< 0 gives a hall instead.
  double upper_storey = 0;  ///< Of the hall.
  double donjon = 0;        ///< The height of a tower on top of the keep.
  int wings = 0;            ///< Up to 2.
  int spires = 0;           ///< Up to 4, round the keep.
  bool banners = false;
  iso::Material stone = iso::stuff::stone;
  iso::Material roof = iso::stuff::red_tiles;
  iso::Material yard = iso::stuff::cobbles;
  iso::Material light = iso::stuff::lamplight;
  Color colors = town::royal_red;
};

/// Every level adds something: a farmstead grows through timber and stone into a palace.
Castle castle_of_level(int level);

void build_castle(town::Site& site, const Castle& castle);

}  // namespace brisolt::art::world
