/*
 * Lays out the ground of the town picture as lines and closed shapes, which the painters and
 * planting masks share. Streets, plots and footpaths are derived from the game's own rules, so the
 * picture follows the places where buildings and townsfolk stand; the rest is set by hand. Two
 * coordinate systems meet here: most points are in the picture, but rectangles on the ground are
 * given in the scene and projected.
 */
#include "art/town/town_plan.h"

#include "art/town/site.h"
#include "town/rules/town_decorations.h"
#include "town/rules/town_places.h"
#include "town/rules/town_streets.h"
#include "town/rules/townsfolk_routes.h"

namespace brisolt::art::town {
namespace {

using namespace streets;

Line line(std::initializer_list<TownPoint> corners) {
  Line points;
  for (const TownPoint point : corners) points.push_back(to_point(point));
  return points;
}

}  // namespace

// Projects the outline with z left at 0, so the result is in picture coordinates like the other
// paths.
Path ground_rect(Box box) {
  return rect(box).mapped([](Point point) { return iso::project({point.x, point.y}); });
}

// Unlike `ground_rect`, takes its centre in the picture. The ellipse is twice as wide as high:
// radius 100 gives half-axes of about 141 and 71.
Path ground_circle(Point center, double radius) {
  return ellipse(center, radius * std::numbers::sqrt2, radius / std::numbers::sqrt2);
}

// Runs in order round the town and stays open between its two ends at x 2460; `walled_area` closes
// that gap with a straight edge.
Line wall_line() {
  return line({{2460, 660}, {2200, 784}, harbour_gate, {1835, 597},  {1690, 440}, {1400, 410},  {1180, 520},
               {900, 470},  {620, 560},  {350, 720},   {205, 1010},  {250, 1290}, {450, 1530},  {375, 1722},
               farm_gate,   {990, 2030}, {1320, 2195}, {1570, 2070}, parade_gate, {2120, 1795}, {2460, 1625}});
}

Path walled_area() { return polygon(wall_line()); }

std::vector<Line> paved_streets() {
  return {
      line({corner(2153, 1590), gate_bend, market_bend, high_corner}),
      line({east_corner, high_corner, market_corner, market_cross, academy_cross, east_lane, harbour_turn}),
      line({west_end, east_cross}),
      line({east_corner, east_end, angel_south}),
      line({east_corner, works_north, works_south, corner(2290, 1380), market_bend}),
      line({works_west, corner(2700, 1125), corner(2770, 1030), corner(3010, 1030)}),
      line({hall_cross, angel_west}),
      line({angel_north, castle_steps}),
      line({angel_east, harbour_turn, harbour_bend, harbour_approach, quay}),
      line({corner(1690, 200), barracks_north, cathedral_corner, statue_corner}),
      line({square_cross, statue_corner, statue_south, market_row}),
  };
}

// The second and third roads begin at points of the first, {545, 2045} and {740, 2195}. Move both
// copies together or the junctions come apart.
std::vector<Line> dirt_roads() {
  return {
      {{585, 1860}, {535, 1897}, {510, 1975}, {545, 2045}, {690, 2105}, {740, 2195}, {690, 2300}, {640, 2440}},
      {{545, 2045}, {380, 2040}, {175, 1975}, {-30, 2010}},
      {{740, 2195}, {880, 2215}, {1050, 2290}, {1180, 2350}, {1260, 2440}},
      {{2130, 2180}, {2260, 2270}, {2440, 2340}},
  };
}

std::vector<Line> footpaths() {
  std::vector<Line> paths;
  for (const NpcRoute& route : townsfolk_routes()) {
    // Skipped before a line is added, so cows leave no empty path behind.
    if (route.kind == NpcKind::cow) continue;
    Line& path = paths.emplace_back();
    for (const WayPoint& point : route.way) path.push_back(to_point(point.pos) + Point{0, npc_feet_drop});
  }
  return paths;
}

std::vector<Path> squares() {
  return {
      ground_circle({1570, 1002}, 100),     // Round the angel.
      ground_circle({1560, 835}, 52),       // Before the castle gate.
      ground_rect({1930, 530, 205, 260}),   // The market.
      ground_rect({1935, 1020, 310, 215}),  // The stalls.
      ground_rect({1480, 650, 200, 235}),   // The cathedral.
      ground_rect({1250, -590, 400, 165}),  // The quay.
      ground_rect(parade_ground),
  };
}

std::vector<Path> plots() {
  std::vector<Path> all;
  for (const SlotPlace& place : params_slots) {
    // Goes from picture to scene, because `ground_rect` projects its box back again.
    const iso::Vec3 middle = iso::on_ground(to_point(place.pos) + Point{0, artwork::plot_frame.drop});
    all.push_back(ground_rect(Box::around({middle.x, middle.y}, plot_side, plot_side)));
  }
  // The first slot is the castle's: it gets this wider circle as well as the ordinary square, so
  // it must stay first.
  all.push_back(ground_circle(to_point(params_slots.front().pos) + Point{0, artwork::castle_frame.drop}, 150));
  for (const Decoration& one : town_decorations(1)) {
    // A decoration 200 high takes a circle of radius 50, centred 58 below its position.
    all.push_back(ground_circle(to_point(one.pos) + Point{0, one.height * 0.29}, one.height * 0.25));
  }
  return all;
}

Path sea() {
  return blob({{1150, -90},
               {1215, 50},
               {1370, 120},
               {1480, 205},
               {1660, 235},
               {1770, 305},
               {1850, 340},
               {1970, 400},
               {2085, 455},
               {2160, 445},
               {2230, 480},
               {2330, 480},
               {2480, 470},
               {2560, 200},
               {2480, -120},
               {1800, -160}});
}

// The lake is given in place, while the pond's outline is relative to `pond` and moves with it.
std::vector<Path> waters() {
  return {
      sea(),
      blob(
          {{345, 440}, {455, 470}, {430, 515}, {370, 535}, {300, 580}, {190, 590}, {150, 530}, {230, 500}, {260, 460}}),
      blob({{-125, -15}, {-60, -62}, {5, -40}, {70, -35}, {130, 15}, {80, 62}, {-10, 50}, {-60, 25}}).moved(pond),
  };
}

Line river() { return {{240, 540}, {130, 630}, {135, 740}, {60, 850}, {55, 980}, {-60, 1100}}; }

// Noise makes the groves, and `wilds` favours the upper left. Its edges run downwards: it adds the
// full 0.2 where y + 0.45x is at most 700 and nothing from 1500. At {400, 300} the sum is 480, so
// noise of 0.4 already gives full woodland; at {2000, 1500} it takes 0.6.
double woodland(Point point) {
  const double wilds = smoothstep(1500, 700, point.y + point.x * 0.45) * 0.2;
  return smoothstep(0.46, 0.6, noise(point / 230, {.octaves = 2, .seed = 11}) + wilds);
}

// Left open along x -10; filling it as a polygon closes that side.
Line pasture_fence() {
  return {{-10, 1372}, {70, 1335}, {205, 1400}, {212, 1480}, {160, 1535}, {40, 1580}, {-10, 1560}};
}

std::vector<Field> fields() {
  return {
      {{2200, 2110, 150, 170}, wheat},    {{2370, 2110, 150, 190}, cabbages}, {{2540, 2060, 110, 190}, lavender},
      {{1880, 1270, 110, 100}, cabbages}, {{1720, 1180, 130, 100}, wheat},    {{2640, 280, 130, 170}, cabbages},
      {{1130, 30, 100, 110}, lavender},
  };
}

}  // namespace brisolt::art::town
