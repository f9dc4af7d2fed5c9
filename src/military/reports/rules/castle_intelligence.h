#pragma once

#include <optional>
#include <vector>

#include "core/state/record.h"

namespace brisolt {

/// What exploring a castle has found.
struct CastleIntelligence {
  struct Scout {
    Id id = 0;
    bool exist = false;
    bool free = false;
    int ap = 0;  ///< Sorties left.

    void fields(auto& field) {
      field("id", id);
      field("exist", exist);
      field("free", free);
      field("ap", ap);
    }
  };

  Amount plac = 0;                 ///< The power of the garrison.
  std::vector<Amount> arms;        ///< The power of each of the owner's armies.
  std::optional<Amount> rss_cost;  ///< The worth of its resources.
  std::vector<Scout> scouts;       ///< The player's own, which can act on this castle.
  Id target = 0;

  // Added by whoever asked.
  bool my_city = false;
  Id url = 0;  ///< The owner's user id.
  int level = 1;

  void fields(auto& field) {
    field("plac", plac);
    field("arms", arms);
    field("rss_cost", rss_cost);
    field("scouts", scouts);
    field("target", target);
  }
};

/// What a castle keeps safe from thieves: for each resource, in the order shown, the amount for each castle level.
struct SafeAmount {
  const char* resource;
  Amount per_level;
};
/// Castles of the first three levels keep more.
std::vector<SafeAmount> safe_amounts(int castle_level);

/// The garrison's power and that of every army.
inline Amount castle_power(const CastleIntelligence& castle) {
  Amount power = castle.plac;
  for (const Amount army : castle.arms) power += army;
  return power;
}

/// The slot that is chosen when the panel is drawn: the first whose scout is free. Gives nothing when none is.
inline std::optional<std::size_t> first_free_scout(const CastleIntelligence& castle) {
  for (std::size_t slot = 0; slot < castle.scouts.size() && slot < 2; ++slot) {
    if (castle.scouts[slot].exist && castle.scouts[slot].free) return slot;
  }
  return {};
}

}  // namespace brisolt
