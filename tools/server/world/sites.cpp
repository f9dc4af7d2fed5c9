/*
 * Keeps the sites of the map: their power and stock, their movement, their rest, and the index of
 * occupied places. A lookup takes the stored record first and otherwise derives the wild site from
 * the seed; find_site also stores what it derives, while sites_in only copies. The index is built
 * from the records on first use, and the functions that place or remove something change the
 * record first and the index second.
 */
#include "server/world/sites.h"

#include <algorithm>
#include <cmath>

#include "server/state/occupancy.h"

#include "server/world/terrain.h"
#include "server/world/wilderness.h"
#include "world/rules/area.h"

namespace brisolt::server {
namespace {

constexpr Millis rest = 5 * minute;

/// The corners of the round that rebels and caravans make.
constexpr Point patrol[] = {{-Area::width, 0}, {0, -Area::height}, {Area::width, 0}, {0, Area::height}};

double power_factor(const Site& site) {
  switch (site.type) {
    case SiteType::fort: return 8;
    case SiteType::lair: return 4;
    case SiteType::rebels: return 2;
    default: return is_boss(site) ? 10 : 1;
  }
}

/// A castle is too large to have anything on the cells that touch its own.
constexpr double castle_room = Area::width * 0.75;

// The index is a cache inside a const world. Once filled it is returned as it stands, so a change
// to the records that bypasses it would go unseen.
Occupancy& built(const World& world) {
  Occupancy& places = world.places;
  if (places.is_built()) return places;
  places.clear();
  places.mark_built();
  for (const auto& [id, player] : world.players) places.place_castle(id, player.castle);
  for (const auto& [id, site] : world.sites) places.place_site(id, site.position, !roams(site));
  return places;
}

}  // namespace

bool roams(const Site& site) { return site.type == SiteType::rebels || site.type == SiteType::caravan; }

// Walks the patrol round at constant speed, with site.position as its middle. If a side takes 10
// seconds, a time of 25 seconds gives corner 2 and share 0.5, halfway from the third corner to the
// fourth. All four sides are equally long, so dividing by side gives a unit vector.
Motion motion_of(const Site& site, Millis now) {
  if (!roams(site)) return {site.position};
  const double side = distance(patrol[0], patrol[1]);
  const auto side_time = static_cast<Millis>(side / roaming_speed * second);
  // The id keeps neighbours out of step.
  const Millis time = now + site.id * 7 * second;
  const auto corner = static_cast<std::size_t>(time / side_time);
  const Point from = patrol[corner % std::size(patrol)];
  const Point way = patrol[(corner + 1) % std::size(patrol)] - from;
  const double share = static_cast<double>(time % side_time) / static_cast<double>(side_time);
  return {site.position + from + way * share, way / side};
}

bool is_boss(const Site& site) { return site.type == SiteType::monster && site.kind >= first_boss; }

// Each level multiplies the power by 1.6: rebels of level 3 have 250 * 2 * 2.56 = 1280.
Amount full_power(const Site& site) { return std::llround(250 * power_factor(site) * std::pow(1.6, site.level - 1)); }

Amount power_left(const Site& site) { return full_power(site) - site.spent; }

std::string_view mine_resource(const Site& mine) {
  constexpr std::string_view by_kind[mine_kind_count] = {"wood", "gold", "ore_1", "gold", "food", "cotton"};
  // Kinds count from 1, and one outside the range takes the nearest end: 0 gives wood, 9 gives
  // cotton.
  return by_kind[std::clamp(mine.kind, 1, mine_kind_count) - 1];
}

Amount mine_stock(const Site& mine) { return 3000 * mine.level - mine.spent; }

void lay_to_rest(Realm& realm, Site& site) {
  site.spent = 0;
  site.rests_until = realm.now() + rest;
}

bool is_resting(const Site& site, Millis now) { return site.rests_until > now; }

Site* find_site(Realm& realm, Id id) {
  if (Site* site = realm.world.sites.get(id)) return site;
  const auto wild = wild_site(realm.world.seed, id);
  return wild ? &put_site(realm.world, *wild) : nullptr;
}

std::vector<Site> sites_in(const Realm& realm, const Bounds& zone) {
  std::vector<Site> found;
  for (const auto& [id, site] : realm.world.sites) {
    if (zone.contains(site.position)) found.push_back(site);
  }
  const CellPos first = cell_of({zone.left, zone.top});
  const CellPos last = cell_of({zone.right, zone.bottom});
  // One cell more on each side is tried, and zone.contains drops the sites that lie outside. A
  // stored site replaces its wild form, so it is not listed twice.
  for (int y = first.y - 1; y <= last.y + 1; ++y) {
    for (int x = first.x - 1; x <= last.x + 1; ++x) {
      const auto wild = wild_site(realm.world.seed, CellPos{x, y});
      if (wild && zone.contains(wild->position) && !realm.world.sites.contains(wild->id)) found.push_back(*wild);
    }
  }
  return found;
}

const Occupancy& occupancy(const World& world) { return built(world); }

void place_castle(World& world, Player& player, Point place) {
  player.castle = place;
  built(world).place_castle(player.id, place);
}

Site& put_site(World& world, const Site& site) {
  Site& placed = world.sites[site.id] = site;
  built(world).place_site(site.id, site.position, !roams(site));
  return placed;
}

void remove_site(World& world, Id site) {
  world.sites.erase(site);
  built(world).remove_site(site);
}

bool is_free(const Realm& realm, CellPos cell) {
  // A cell where the seed puts a wild site is not free, even while that site rests.
  if (!is_open_ground(cell) || wild_site(realm.world.seed, cell)) return false;
  const Occupancy& places = built(realm.world);
  const Point centre = centre_of(cell);
  return !places.has_castle_within(centre, castle_room) && !places.has_site_at(centre);
}

Point free_place_near(const Realm& realm, Point point) {
  // The cells before the search's mark were taken when it was last asked, and nothing has freed one since.
  Occupancy::Search& search = built(realm.world).search_from(point);
  for (std::size_t rank = search.none_free_before;; ++rank) {
    const CellPos* cell = search.cells.at(rank);
    if (!cell) return centre_of(cell_of(point));  // The whole map is taken.
    // The mark moves before the test, so the cell returned is tried again next time: with ranks 0
    // to 4 taken and 5 free, the next search starts at 5.
    search.none_free_before = rank;
    if (is_free(realm, *cell)) return centre_of(*cell);
  }
}

}  // namespace brisolt::server
