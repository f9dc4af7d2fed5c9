/*
 * Draws the town's walls as one picture. paint_walls walks the corners of wall_line in order: each
 * step adds the stretch leading to a corner, then what stands on that corner, which is a gate, a
 * round tower or nothing where the watchtower has its foot. All of it gathers in one model that is
 * drawn once at the end. The gates come from the town's rules, so a wall corner becomes a gate by
 * lying on one of those points.
 */
#include "art/town/site.h"
#include "art/town/town_plan.h"
#include "town/rules/town_streets.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr double wall_height = 34;
// Shared by both sides of the joint: gate sets its towers 26 + 11 = 37 from the middle, and
// stretch stops the wall at 26 + 8 = 34, inside the tower of radius 16, so that no gap shows.
constexpr double gate_half_width = 26;
/// Where a watchtower, which is a decoration, stands on the wall.
constexpr Point watchtower_foot{2200, 784};

// Corners match within one unit, since the coordinates are floating point and may come from
// different sources.
bool same(Point one, Point other) { return (one - other).length() < 1; }

bool is_gate(Point point) {
  using namespace streets;
  return std::ranges::any_of(std::array{farm_gate, parade_gate, harbour_gate},
                             [&](TownPoint gate) { return same(to_point(gate), point); });
}

/// An open archway between two towers, in a wall that runs along x.
void gate(Model& model) {
  constexpr double spring = 22, top = 54, depth = 22;
  constexpr int stones = 12;
  // Runs from the left springing point to the right one: stone 0 gives x -22 at height 22, stone 6
  // the crown at x 0 and height 41, stone 12 x 22 at height 22.
  const auto curve = [](int stone) {
    return Vec3{-std::cos(pi * stone / stones) * 22, -depth / 2, spring + std::sin(pi * stone / stones) * 19};
  };
  for (int stone = 0; stone < stones; ++stone) {
    const Vec3 from = curve(stone), to = curve(stone + 1);
    // Each block fills only the space between the curve and the flat top, which leaves the passage
    // below open.
    model.prism({from, to, {to.x, to.y, top}, {from.x, from.y, top}}, {0, depth, 0}, stuff::stone);
    model.beam(from + Vec3{0, depth - 1}, to + Vec3{0, depth - 1}, 4, stuff::dressed);
  }
  crenellated_top(model, {0, 0, top}, {50, depth}, stuff::stone);
  shield(model, {{0, depth / 2 + 1, 0}}, {0, 49}, 10, royal_red);
  for (const double side : {-1, 1}) {
    const Vec3 foot{side * (gate_half_width + 11), 0, 0};
    round_tower(model, {foot, 16, 62, stuff::stone, stuff::red_tiles, 32});
    banner(model, wall_of_round(foot, 16, -0.3), {0, 52}, {10, 26}, royal_blue);
  }
}

void stretch(Model& model, Point from, Point to) {
  const Vec3 start = on_ground(from), end = on_ground(to), way = (end - start).unit();
  const auto gap = [](Point point) { return is_gate(point) ? gate_half_width + 8 : 0; };
  curtain_wall(model, start + way * gap(from), end - way * gap(to), wall_height, 15);

  // Buttresses stand between bays, so 200 units give 3 bays and 2 buttresses, and less than 124
  // gives none. A bay is at least 62 long, which keeps the first buttress clear of a gate tower
  // ending at 53.
  const int bays = static_cast<int>((end - start).length() / 62);
  for (int bay = 1; bay < bays; ++bay) {
    const Vec3 foot = between(start, end, 1.0 * bay / bays);
    model.placed({foot, std::atan2(way.y, way.x)}, [&] {
      model.prism({{-4, -14, 0}, {-4, 14, 0}, {-4, 12, 20}, {-4, 7, 29}, {-4, -7, 29}, {-4, -12, 20}}, {8, 0, 0},
                  stuff::pale_stone);
    });
  }
}

void paint_walls(Canvas& canvas) {
  Model model;
  const Line line = wall_line();
  // The first point serves only as a start, so it gets a gate or tower only if the line comes back
  // to it.
  for (std::size_t index = 1; index < line.size(); ++index) {
    const Point corner = line[index];
    stretch(model, line[index - 1], corner);
    if (is_gate(corner)) {
      // The gate is modelled for a wall along x; the parade gate's is turned a quarter to fit its
      // wall.
      model.placed({on_ground(corner), same(corner, to_point(streets::parade_gate)) ? -quarter : 0},
                   [&] { gate(model); });
    } else if (!same(corner, watchtower_foot)) {
      // The index also counts gates, so towers at 2 and 4 on either side of a gate at 3 both get a
      // roof.
      const bool pointed = index % 2 == 0;
      round_tower(model, {on_ground(corner), 20, 56, stuff::stone,
                          pointed ? std::optional(stuff::red_tiles) : std::nullopt, 38});
    }
  }
  draw(canvas, model, {.outline = 0.8});
}

}  // namespace

void declare_town_walls(Catalogue& catalogue) {
  constexpr int side = static_cast<int>(town_design_size);
  catalogue.picture("town/walls/walls_1.png", side, side, paint_walls);
}

}  // namespace brisolt::art
