/*
 * Builds the fixed table of ways that the townsfolk walk, together with the points at which they
 * pause or turn. A helper for each kind of walker writes its routes as corners and a number of
 * points; lay_out_way turns these into way points, and route closes each list with its turns. The
 * checks refer to way points by number, counted from 1, so a changed point count moves the pauses
 * that go with it. The table is assembled on first use and shared from then on.
 */
#include "town/rules/townsfolk_routes.h"

#include <utility>

#include "town/rules/route_layout.h"
#include "town/rules/town_streets.h"

namespace brisolt {
namespace {

using namespace streets;
using enum CheckAction;
using enum NpcKind;
using Routes = std::vector<NpcRoute>;
using Corners = std::vector<TownPoint>;

// Adds the turns at both ends. Both carry the number of the last point, because the walker flips
// the list when it turns and counts from 1 again: the start of the way out is the last point of
// the way back.
NpcRoute route(NpcKind kind, std::vector<WayPoint> way, std::vector<CheckPoint> checks = {}) {
  // Read before the way is moved from below; afterwards its size could not be relied on.
  const int last = static_cast<int>(way.size());
  checks.push_back({last, reverse, false});
  checks.push_back({last, reverse, true});
  return {kind, std::move(way), std::move(checks)};
}

/// A way between two sprite positions, through corners on the ground.
std::vector<WayPoint> way(int count, TownPoint from, const Corners& through, TownPoint to) {
  // The two ends are taken as they stand, being positions of the sprite's centre. The corners in
  // between are ground points, so they are raised by the feet's drop: academy_cross, at 1860, 1210
  // in the picture, is passed with the centre at 1860, 1200.
  Corners corners{from};
  for (const TownPoint point : through) corners.push_back(point - TownPoint{0, npc_feet_drop});
  corners.push_back(to);
  return lay_out_way(corners, count);
}

/// A route with a pause at its far end. The last point is doubled, since a pause comes before a leg.
NpcRoute errand(NpcKind kind, CheckAction pause, int seconds, int count, TownPoint from, const Corners& through,
                TownPoint to) {
  // One point fewer is asked for, to leave room for the doubled one. With a count of 22, the way
  // takes 21 points and the copy is the 22nd. The pause is set on point 21, before the leg of no
  // length to point 22, where the walker turns. This relies on lay_out_way giving as many points
  // as it is asked for. The pause is marked for the way out, so it comes once in a round trip.
  std::vector<WayPoint> points = way(count - 1, from, through, to);
  points.push_back(points.back());
  return route(kind, std::move(points), {{count - 1, pause, false, seconds}});
}

// The points are taken as positions of the sprite's centre, without the shift for the feet.
// Grazing is possible at points 1 to 8 in either direction. Since the numbers follow the walking
// order, the last two of a pasture's ten points are the first two on the way back, and so get
// their chance then.
NpcRoute pasture(const Corners& points) {
  std::vector<WayPoint> way;
  for (const TownPoint point : points) way.push_back({point});
  std::vector<CheckPoint> checks;
  for (int point = 1; point <= 8; ++point) checks.insert(checks.end(), {{point, feed, false}, {point, feed, true}});
  return route(cow, std::move(way), std::move(checks));
}

Routes guards() {
  // Bare pairs are picture units, while corner takes scene units; the two may be mixed in one
  // list. As these points are passed as corners, they too are raised by 10: the first is walked
  // with the sprite's centre at 1340, 710.
  const Corners round_the_castle{{1340, 720}, {1375, 785}, {1460, 830}, {1560, 845},
                                 {1660, 830}, {1755, 785}, {1805, 720}};
  return {
      route(guard,
            way(29, {1032, 676}, {corner(1260, 200), barracks_north, corner(1690, 200), angel_west, academy_cross},
                {2012, 1125})),
      route(guard,
            way(50, {552, 755}, {{535, 795}, {590, 828}, west_end, east_cross, corner(2400, 225), corner(2520, 215)},
                {2367, 1295})),
      route(guard, way(12, {1111, 1562}, {statue_south, statue_corner, cathedral_corner, west_lane, corner(1200, 745)},
                       {461, 933})),
      route(guard, way(16, {1356, 663}, round_the_castle, {1809, 644})),
  };
}

Routes noblemen() {
  NpcRoute stroll = errand(nobleman, hide, 20, 44, {1075, 872},
                           {corner(1465, 345), barracks_cross, hall_cross, angel_west, angel_south, angel_east,
                            harbour_turn, corner(1965, 20), corner(1965, -290)},
                           {2256, 800});
  // Two stops of 10 seconds besides the one at the far end. On the way back the points of this
  // 44-point route are numbered from the other end, so 24 there is point 45 - 24 = 21 of the way
  // out, next to the point 20 at which he stops going out.
  stroll.check_point.insert(stroll.check_point.begin(), {{20, delay, false, 10}, {24, delay, true, 10}});
  return {
      stroll,
      errand(nobleman, hide, 15, 22, {1529, 1251}, {corner(2010, 520), square_cross, statue_corner, corner(1570, 885)},
             {814, 1152}),
      errand(nobleman, delay, 10, 21, {1979, 1124},
             {corner(2145, 150), academy_cross, east_end, east_corner, works_north}, {1833, 1639}),
  };
}

// The route with its points written out sets a layer for each, and doubles its last point by hand
// so that the hide at point 7 of 8 has a leg to precede. A leg takes the layer of the point where
// it starts, so one stretch can differ by direction: from 512, 1846 to 486, 1831 it is 2, and back
// it is 1.
Routes workers() {
  return {
      errand(worker, hide, 13, 29, {2040, 576}, {quay, harbour_approach, harbour_bend, harbour_turn, corner(2067, 20)},
             {2187, 964}),
      errand(worker, delay, 10, 13, {2377, 582}, {{2300, 630}, {2225, 625}, {2230, 595}, {2310, 590}}, {2377, 547}),
      route(worker,
            way(13, {2216, 1106}, {corner(2215, 70), corner(2147, 80), academy_cross, east_end, corner(2400, 470)},
                {2071, 1509})),
      errand(worker, delay, 12, 17, {1216, 1821}, {corner(2495, 1223), works_cross, corner(2495, 890)}, {1453, 1606}),
      errand(worker, delay, 15, 23, {637, 806}, {west_end, market_cross, market_corner, east_corner, works_north},
             {1535, 1732}),
      errand(worker, hide, 12, 12, {581, 1862}, {{535, 1895}, {510, 1975}, {545, 2045}, {610, 2075}}, {651, 2028}),
      route(worker,
            {{{556, 1846}, 2},
             {{512, 1846}, 2},
             {{486, 1831}, 1},
             {{373, 1766}, 1},
             {{252, 1838}, 1},
             {{236, 1837}, 2},
             {{214, 1835}, 2},
             {{214, 1835}, 2}},
            {{7, hide, false, 14}}),
      route(worker, way(15, {33, 1831}, {{14, 1750}, {30, 1625}, {195, 1545}, {225, 1450}, {195, 1405}}, {123, 1378})),
  };
}

// The first route doubles its last point by hand, so that the work at point 4 of 5 is done at the
// far end. The second has no doubled point: its work comes at point 6 of 7, with one more leg to
// walk before the turn.
Routes peasants() {
  return {
      route(peasant, {{{22, 1728}, 1}, {{99, 1687}, 2}, {{99, 1661}, 2}, {{142, 1631}, 2}, {{142, 1631}, 2}},
            {{4, work, false, 15}}),
      route(peasant, way(7, {131, 1825}, {{190, 1880}, {250, 1935}, {325, 1910}}, {342, 1886}), {{6, work, false, 12}}),
      errand(peasant, work, 14, 6, {149, 1907}, {{175, 1975}, {130, 2040}}, {160, 2083}),
      errand(peasant, work, 11, 10, {1113, 2249}, {{1050, 2290}, {880, 2215}, {740, 2195}, {610, 2235}}, {526, 2186}),
      errand(peasant, delay, 10, 6, {1104, 2195}, {{1010, 2215}, {920, 2160}}, {849, 2101}),
      errand(peasant, hide, 13, 10, {92, 1951}, {{175, 1975}, {380, 2040}, {545, 2045}, {690, 2105}}, {757, 2035}),
      route(peasant, way(9, {1051, 2202}, {{980, 2245}, {880, 2215}, {740, 2195}, {690, 2105}}, {651, 2028})),
  };
}

Routes cows() {
  return {
      pasture({{50, 1451},
               {81, 1432},
               {15, 1397},
               {41, 1377},
               {79, 1398},
               {110, 1381},
               {137, 1397},
               {170, 1414},
               {137, 1433},
               {89, 1405}}),
      pasture({{45, 1514},
               {80, 1495},
               {40, 1474},
               {72, 1457},
               {112, 1478},
               {148, 1459},
               {178, 1475},
               {150, 1491},
               {128, 1497},
               {101, 1511}}),
  };
}

}  // namespace

// The list is built during the first call and lives until the program ends, so callers may keep
// the reference.
const Routes& townsfolk_routes() {
  static const Routes routes = [] {
    Routes all;
    for (const Routes& kind : {guards(), noblemen(), workers(), peasants(), cows()}) {
      // Copies the routes, as the elements of a braced list are const. The order of the groups in
      // that list is the order of the result.
      all.insert(all.end(), kind.begin(), kind.end());
    }
    return all;
  }();
  return routes;
}

}  // namespace brisolt
