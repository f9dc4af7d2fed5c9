/*
 * Turns the strength of two sides into losses and puts wounded back into service. The caller
 * measures both sides with `strength_of` first and hands the two numbers to `suffer`, which
 * changes the troops in place, so a measurement taken afterwards would count the survivors. `heal`
 * later moves units from an army's wounded back into its ranks.
 */
#include "server/world/combat.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "server/players/holdings.h"

namespace brisolt::server {
namespace {

constexpr double losers_share = 0.35;
constexpr double share_of_a_narrow_win = 0.15;
constexpr Amount one_dead_in = 5;

void drop_empty(UnitCounts& units) {
  std::erase_if(units, [](const auto& entry) { return entry.second == 0; });
}

/// The wounded go into `wounded`, which may be `units` itself.
void thin_out(UnitCounts& units, UnitCounts& wounded, double share, Casualties& casualties) {
  add(casualties.total, units);
  for (auto& [id, count] : units) {
    // Rounded up, so that even a small stack is hit: of 30 at a share of 0.35, 10.5 becomes 11
    // hit, of which 11 / 5 = 2 die and 9 are wounded.
    const Amount hit = std::llround(std::ceil(static_cast<double>(count) * share));
    const Amount dead = hit / one_dead_in;
    count -= hit;
    wounded[id] += hit - dead;
    casualties.wounded[id] += hit - dead;
    casualties.lost[id] += dead;
  }
  // Empty entries go only after the loop, because erasing while it runs would break the iteration.
  for (UnitCounts* counts : {&units, &wounded, &casualties.wounded, &casualties.lost}) drop_empty(*counts);
}

}  // namespace

std::vector<Player*> players_of(Realm& realm, const Side& side) {
  std::vector<Player*> players;
  if (side.garrison) players.push_back(side.garrison);
  for (const FieldArmy* army : side.armies) {
    Player* owner = &realm.world.owner_of(*army);
    if (std::ranges::count(players, owner) == 0) players.push_back(owner);
  }
  return players;
}

double strength_of(const Realm& realm, const Side& side, std::string_view bonus) {
  const auto strength = [&](const Player& owner, const UnitCounts& units) {
    return static_cast<double>(power_of(realm.reference, units)) * bonus_factor(realm, owner, bonus);
  };
  double sum = side.garrison ? strength(*side.garrison, side.garrison->units) : 0;
  for (const FieldArmy* army : side.armies) sum += strength(realm.world.owner_of(*army), army->chunk);
  return sum;
}

Casualties suffer(const Side& side, bool has_won, double own_strength, double other_strength) {
  // A winner of strength 2000 against 1000 pays 0.15 * 0.5 = 7.5%. The floor of 1.0 avoids a
  // division by zero when a side without troops wins.
  const double share = has_won ? share_of_a_narrow_win * other_strength / std::max(own_strength, 1.0) : losers_share;
  Casualties casualties;
  for (FieldArmy* army : side.armies) thin_out(army->chunk, army->wounded, share, casualties);
  // A garrison's wounded are at the hospital already.
  if (side.garrison) thin_out(side.garrison->units, side.garrison->units, share, casualties);
  return casualties;
}

Amount heal(FieldArmy& army, Amount most) {
  Amount healed = 0;
  // Walks from the last entry backwards until `most` is used up: with 10 to heal and 9 wounded in
  // the last entry, one is left for the entry before it.
  for (auto each = army.wounded.rbegin(); each != army.wounded.rend(); ++each) {
    auto& [id, count] = *each;
    const Amount share = std::min(count, most - healed);
    count -= share;
    army.chunk[id] += share;
    healed += share;
  }
  drop_empty(army.wounded);
  drop_empty(army.chunk);
  return healed;
}

}  // namespace brisolt::server
