/*
 * Fills a new world with its fixed sites and the country around one central cell. The residents of
 * that country are given as offsets from the centre and moved to a free place nearby, while forts,
 * big mines and towers stand exactly where their tables or offsets put them. Bots come before the
 * big mines, since some of these belong to the enemy that `create_bots` returns. Later calls only
 * ask for places or refill the tutorial's monsters.
 */
#include "server/world/homeland.h"
#include "server/world/throne.h"

#include <algorithm>

#include "server/world/bots.h"
#include "server/world/sites.h"
#include "server/world/terrain.h"
#include "world/rules/area.h"
#include "world/rules/unik_builds.h"

namespace brisolt::server {
namespace {

constexpr CellPos heart{258, 1070};
constexpr double homeland_radius = 1800;

/// The client gives a fort its plates and its menu only above 200,000.
constexpr Id first_fort = 200'001;
// Forts, big mines and towers count up from their own starting ids, 10,000 apart. Forts and big
// mines must each stay within that many, or their ids would run into the next range.
constexpr Id first_big_mine = 210'001;
constexpr Id first_tower = 220'001;
constexpr int stronghold_level = 9;

/// Offsets are in cell widths and heights.
Point from_heart(Point offset) { return centre_of(heart) + Point{offset.x * Area::width, offset.y * Area::height}; }

// What `kind` means depends on `type`: the same number stands for different things in a monster
// and in a mine.
struct Resident {
  Point offset;
  SiteType type;
  int kind;
  int level;
};

constexpr Resident residents[] = {
    {{-0.5, -1.5}, SiteType::monster, 4, 1},
    {{1, 1}, SiteType::monster, 26, 1},
    {{-1.5, 0.5}, SiteType::monster, 1, 2},
    {{0, -4}, SiteType::monster, 17, 3},
    {{2.5, 2.5}, SiteType::monster, 7, 5},
    {{-2.5, 3.5}, SiteType::monster, 8, 9},
    {{0, 5}, SiteType::monster, 101, 8},
    {{0.5, -1.5}, SiteType::mine, 1, 1},
    {{-2.5, -0.5}, SiteType::mine, 2, 2},
    {{2, 0}, SiteType::mine, 3, 2},
    {{1.5, -4.5}, SiteType::mine, 4, 3},
    {{-0.5, 1.5}, SiteType::mine, 5, 1},
    {{1.5, 4.5}, SiteType::mine, 6, 1},
    {{-1.5, -4.5}, SiteType::lair, lair_guards, 2},
    {{2.5, -2.5}, SiteType::ruin, 0, 1},
    {{-2, -2}, SiteType::rebels, rebel_soldiers, 1},
    // Rebels and caravans go round a cell each way from their place (`motion_of`): these rounds pass no other
    // site's name.
    {{3, 1}, SiteType::rebels, rebel_soldiers, 4},
    {{-3, 1.5}, SiteType::caravan, caravan_guards, 2},
};

void add_site(World& world, const Site& site) { put_site(world, site); }

void settle(Realm& realm, Site site) {
  const Id id = realm.world.new_id();
  // Monsters carry the negated id, so the sign of a site's id matters to whoever looks it up or
  // compares it.
  site.id = site.type == SiteType::monster ? -id : id;
  // The position passed in is only a wish. Each site is added before the next one is settled, so
  // the order of the residents can decide who gets a contested place.
  site.position = free_place_near(realm, site.position);
  add_site(realm.world, site);
}

// Ids follow the order of `ar_fort`, so reordering that table would give the forts other ids.
void add_forts(World& world) {
  Id id = first_fort;
  for (const FortSite& fort : ar_fort) {
    add_site(world, {.id = id++,
                     .type = SiteType::fort,
                     .kind = garrison_knights,
                     .level = stronghold_level,
                     .position = centre_of({fort.x, fort.y})});
  }
}

void add_big_mines(World& world, Id first_holder) {
  constexpr Point tower_offsets[] = {
      {-Area::width, 0}, {0, -1.5 * Area::height}, {Area::width, 0}, {0, 1.5 * Area::height}};
  constexpr std::size_t held_one_in = 5;
  Id tower = first_tower;
  for (std::size_t index = 0; index < ar_mining.size(); ++index) {
    const BigMineSite& mine = ar_mining[index];
    const Id id = big_mine_id(index);
    // Mines 0, 5, 10 and so on start out with the given holder, and the rest with 0, nobody. The
    // towers take over the holder of their mine.
    const Id holder = index % held_one_in == 0 ? first_holder : 0;
    const Point centre = centre_of({mine.x, mine.y});
    // Every resource other than "wood" and "ore_1" ends up as kind 3.
    const int kind = mine.res == "wood" ? 1 : mine.res == "ore_1" ? 2 : 3;
    add_site(world, {.id = id, .type = SiteType::big_mine, .kind = kind, .position = centre, .holder = holder});
    for (const Point offset : tower_offsets) {
      // Tower ids run on across the mines: the first mine has 220,001 to 220,004, the second
      // 220,005 to 220,008. `guarded` ties each one to its mine.
      add_site(world, {.id = tower++,
                       .type = SiteType::tower,
                       .kind = garrison_knights,
                       .level = stronghold_level,
                       .position = centre + offset,
                       .holder = holder,
                       .guarded = id});
    }
  }
}

}  // namespace

// The seed is set before anything is placed, and cut to 32 bits.
void create_world(Realm& realm) {
  realm.world.seed = static_cast<std::uint32_t>(realm.options.seed);
  const Id enemy = create_bots(realm, {.enemy = from_heart({1, -3}),
                                       .enemy_post = from_heart({1.5, -1.5}),
                                       .ally = from_heart({-1, 3}),
                                       .ally_post = from_heart({0, 2.5}),
                                       .shielded = from_heart({1, 3})});
  for (const Resident& each : residents) {
    settle(realm, {.type = each.type, .kind = each.kind, .level = each.level, .position = from_heart(each.offset)});
  }
  add_forts(realm.world);
  add_big_mines(realm.world, enemy);
  seat_throne(realm);
  people_alliances(realm, from_heart({-8, 12}));
}

// The radius is in the units of `Point`, not in cells, and a point at exactly 1800 is already
// outside.
bool is_in_homeland(Point point) { return distance(point, centre_of(heart)) < homeland_radius; }

Point place_for_a_castle(const Realm& realm) { return free_place_near(realm, centre_of(heart)); }

// Index 0 gives 210,001. `add_big_mines` uses the same formula, so an index into `ar_mining` is
// enough to find the site.
Id big_mine_id(std::size_t index) { return first_big_mine + static_cast<Id>(index); }

void provide_tutorial_opponents(Realm& realm, const Player& player) {
  constexpr int wanted = 2;
  const auto is_waiting = [&](const auto& entry) { return entry.second.pupil == player.id; };
  // Adds only what is missing: with one opponent still waiting, one more is settled. Repeated
  // calls therefore do not pile them up.
  for (auto count = std::ranges::count_if(realm.world.sites, is_waiting); count < wanted; ++count) {
    settle(realm, {.kind = tutorial_monster, .position = player.castle, .pupil = player.id});
  }
}

}  // namespace brisolt::server
