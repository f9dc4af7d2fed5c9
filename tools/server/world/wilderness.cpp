/*
 * Derives the wild sites from the seed and the cell alone, so a site that was never saved can be
 * drawn again exactly. The id encodes the cell, which lets a site be found by id without a search.
 * forget_recovered_wilderness relies on this when it drops stored records.
 */
#include "server/world/wilderness.h"

#include <cstdlib>

#include "server/world/homeland.h"
#include "server/world/sites.h"
#include "server/world/terrain.h"
#include "world/rules/lattice_noise.h"
#include "world/rules/world_grid.h"

namespace brisolt::server {
namespace {

/// A wild site's id tells its cell.
constexpr Id first_wild_id = 1'000'000;
constexpr Id cell_count = Id{WorldGrid::width} * WorldGrid::height;
constexpr double share_of_cells = 0.035;

constexpr int boss_kinds = 12;
constexpr int top_monster_level = 12;
constexpr int top_site_level = 5;

// Of 100 draws, 35 are mines, 7 rebels, 3 caravans, 4 lairs, 2 ruins, 2 bosses and 47 other
// monsters. Changing the order of the draws would change the sites that a given seed produces.
Site draw_site(Random& random) {
  const int percent = random.between(1, 100);
  const int level = random.between(1, top_site_level);
  if (percent <= 35) return {.type = SiteType::mine, .kind = random.between(1, mine_kind_count), .level = level};
  if (percent <= 42) return {.type = SiteType::rebels, .kind = rebel_soldiers, .level = level};
  if (percent <= 45) return {.type = SiteType::caravan, .kind = caravan_guards, .level = level};
  if (percent <= 49) return {.type = SiteType::lair, .kind = lair_guards, .level = level};
  if (percent <= 51) return {.type = SiteType::ruin};
  if (percent <= 53) return {.kind = first_boss + random.between(0, boss_kinds - 1), .level = top_site_level + level};
  const int kind = random.between(1, first_boss - 2);
  // Skips the tutorial's kind 50: a draw of 49 stays 49, 50 becomes 51 and 98 becomes 99.
  return {.kind = kind < tutorial_monster ? kind : kind + 1, .level = random.between(1, top_monster_level)};
}

}  // namespace

std::optional<Site> wild_site(std::uint32_t seed, CellPos cell) {
  if (lattice_value(cell.x, cell.y, seed) >= share_of_cells) return {};
  if (!is_open_ground(cell) || is_in_homeland(centre_of(cell))) return {};

  const Id id = first_wild_id + Id{cell.y - 1} * WorldGrid::width + (cell.x - 1);
  // Each cell has its own random sequence, so the order in which cells are visited has no effect.
  Random random(static_cast<std::uint64_t>(id) << 32 | seed);
  Site site = draw_site(random);
  site.id = site.type == SiteType::monster ? -id : id;
  site.position = centre_of(cell);
  return site;
}

std::optional<Site> wild_site(std::uint32_t seed, Id id) {
  const Id index = std::abs(id) - first_wild_id;
  if (index < 0 || index >= cell_count) return {};
  const CellPos cell{static_cast<int>(index % WorldGrid::width) + 1, static_cast<int>(index / WorldGrid::width) + 1};
  const auto site = wild_site(seed, cell);
  // The sign must match too: a mine is not found under its negated id.
  return site && site->id == id ? site : std::nullopt;
}

void forget_recovered_wilderness(Realm& realm) {
  realm.world.sites.erase_if([&](const auto& entry) {
    const auto& [id, site] = entry;
    // A boss that has lost power has spent above 0 and stays stored, or its losses would be
    // forgotten.
    const bool is_gone = std::abs(id) >= first_wild_id && site.spent == 0 && !is_resting(site, realm.now());
    // The index is changed directly, because the world's remove_site would erase from sites in the
    // middle of this erase.
    if (is_gone) realm.world.places.remove_site(id);
    return is_gone;
  });
}

}  // namespace brisolt::server
