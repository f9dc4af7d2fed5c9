/*
 * Fixes named ground points as compile-time constants, written in scene coordinates and stored as
 * picture points. Corners on one street share a scene coordinate, such as the y of 520 from
 * west_end to east_cross, so a straight line between those two also passes through the crossings
 * in between. Moving one corner out of such a row bends the street, and shifts the routes that
 * name it.
 */
#pragma once

#include "town/rules/town_space.h"

// The street corners of the town picture. The landscape is painted, and the townsfolk are routed, through them.

namespace brisolt::streets {

// Ground has a z of 0, so no height is taken off. For farm_gate, 2153 and 1535 give x = 2153 -
// 1535 = 618 and y = (2153 + 1535) / 2 = 1844. The result is in picture units and must not be
// projected again.
constexpr TownPoint corner(double x, double y) { return project({x, y, 0}); }

inline constexpr TownPoint farm_gate = corner(2153, 1535);
inline constexpr TownPoint parade_gate = corner(2855, 1030);
inline constexpr TownPoint harbour_gate = corner(1640, -320);

inline constexpr TownPoint gate_bend = corner(2153, 1370);
inline constexpr TownPoint market_bend = corner(2265, 1300);
inline constexpr TownPoint market_row = corner(2265, 1000);
inline constexpr TownPoint market_corner = corner(2135, 780);
inline constexpr TownPoint market_cross = corner(2135, 520);
inline constexpr TownPoint high_corner = corner(2265, 780);

inline constexpr TownPoint works_west = corner(2265, 1125);
inline constexpr TownPoint works_cross = corner(2495, 1125);
inline constexpr TownPoint works_north = corner(2495, 760);
inline constexpr TownPoint works_south = corner(2495, 1380);

inline constexpr TownPoint east_corner = corner(2400, 770);
inline constexpr TownPoint east_cross = corner(2400, 520);
inline constexpr TownPoint east_end = corner(2400, 280);
inline constexpr TownPoint east_lane = corner(2150, 20);
inline constexpr TownPoint academy_cross = corner(2140, 280);

inline constexpr TownPoint angel_south = corner(1860, 285);
inline constexpr TownPoint angel_west = corner(1725, 285);
inline constexpr TownPoint angel_east = corner(1850, 150);
inline constexpr TownPoint angel_north = corner(1725, 160);
inline constexpr TownPoint castle_steps = corner(1600, 42);

inline constexpr TownPoint harbour_turn = corner(1830, 20);
inline constexpr TownPoint harbour_bend = corner(1800, -140);
inline constexpr TownPoint harbour_approach = corner(1640, -230);
// A negative scene y is valid: this one gives x = 1640 + 420 = 2060 and y = 610, well inside the
// picture.
inline constexpr TownPoint quay = corner(1640, -420);

inline constexpr TownPoint hall_cross = corner(1725, 520);
inline constexpr TownPoint square_cross = corner(1925, 520);
inline constexpr TownPoint barracks_cross = corner(1465, 520);
inline constexpr TownPoint barracks_north = corner(1465, 200);
inline constexpr TownPoint west_end = corner(1150, 520);
inline constexpr TownPoint west_lane = corner(1465, 745);
inline constexpr TownPoint cathedral_corner = corner(1465, 885);
inline constexpr TownPoint statue_corner = corner(1925, 885);
inline constexpr TownPoint statue_south = corner(1935, 1000);

}  // namespace brisolt::streets
