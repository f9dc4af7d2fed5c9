#pragma once

#include <string_view>
#include <vector>

#include "server/realm.h"

namespace brisolt::server {

/// One side of a fight.
struct Side {
  std::vector<FieldArmy*> armies;
  Player* garrison = nullptr;  ///< Whose troops at home take part.
};

struct Casualties {
  UnitCounts total;  ///< All who took part.
  UnitCounts wounded;
  UnitCounts lost;
};

/// Each owner once.
std::vector<Player*> players_of(Realm& realm, const Side& side);

/// Its power, raised by each owner's bonus of that kind.
double strength_of(const Realm& realm, const Side& side, std::string_view bonus);

/// Takes the price of a fight from the side's troops: a loser pays a fixed share, a winner less the easier it was.
Casualties suffer(const Side& side, bool has_won, double own_strength, double other_strength);

/// Moves up to that many wounded back into the ranks, the better kinds of a school first. Gives how many it were.
Amount heal(FieldArmy& army, Amount most);

}  // namespace brisolt::server
