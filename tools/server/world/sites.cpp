#include "server/world/sites.h"

#include <algorithm>
#include <cmath>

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

std::vector<CellPos> cells_around(CellPos middle, int columns) {
  // Rows lie about a third as far apart as columns.
  const int rows = 3 * columns;
  std::vector<CellPos> cells;
  for (int y = middle.y - rows; y <= middle.y + rows; ++y) {
    for (int x = middle.x - columns; x <= middle.x + columns; ++x) cells.push_back({x, y});
  }
  return cells;
}

}  // namespace

bool roams(const Site& site) { return site.type == SiteType::rebels || site.type == SiteType::caravan; }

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

Amount full_power(const Site& site) { return std::llround(250 * power_factor(site) * std::pow(1.6, site.level - 1)); }

Amount power_left(const Site& site) { return full_power(site) - site.spent; }

std::string_view mine_resource(const Site& mine) {
  constexpr std::string_view by_kind[mine_kind_count] = {"wood", "gold", "ore_1", "gold", "food", "cotton"};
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
  return wild ? &(realm.world.sites[id] = *wild) : nullptr;
}

std::vector<Site> sites_in(const Realm& realm, const Bounds& zone) {
  std::vector<Site> found;
  for (const auto& [id, site] : realm.world.sites) {
    if (zone.contains(site.position)) found.push_back(site);
  }
  const CellPos first = cell_of({zone.left, zone.top});
  const CellPos last = cell_of({zone.right, zone.bottom});
  for (int y = first.y - 1; y <= last.y + 1; ++y) {
    for (int x = first.x - 1; x <= last.x + 1; ++x) {
      const auto wild = wild_site(realm.world.seed, CellPos{x, y});
      if (wild && zone.contains(wild->position) && !realm.world.sites.contains(wild->id)) found.push_back(*wild);
    }
  }
  return found;
}

bool is_free(const Realm& realm, CellPos cell) {
  if (!is_open_ground(cell) || wild_site(realm.world.seed, cell)) return false;
  // A castle is too large to have anything on the cells that touch its own.
  constexpr double castle_room = Area::width * 0.75;
  const Point centre = centre_of(cell);
  const auto has_castle = [&](const auto& entry) { return distance(entry.second.castle, centre) < castle_room; };
  const auto has_site = [&](const auto& entry) { return !roams(entry.second) && entry.second.position == centre; };
  return std::ranges::none_of(realm.world.players, has_castle) && std::ranges::none_of(realm.world.sites, has_site);
}

Point free_place_near(const Realm& realm, Point point) {
  for (int columns = 2;; columns *= 2) {
    std::vector<CellPos> cells = cells_around(cell_of(point), columns);
    std::ranges::stable_sort(cells, {}, [&](CellPos cell) { return distance(centre_of(cell), point); });
    const auto found = std::ranges::find_if(cells, [&](CellPos cell) { return is_free(realm, cell); });
    if (found != cells.end()) return centre_of(*found);
  }
}

}  // namespace brisolt::server
