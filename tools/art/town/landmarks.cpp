#include "art/town/landmarks.h"

#include "art/kit/effects.h"
#include "art/kit/random.h"
#include "art/town/landscape.h"
#include "art/town/ornaments.h"
#include "art/town/site.h"
#include "art/town/town_plan.h"

namespace brisolt::art::town {
namespace {

using namespace iso;
using Landmarks = std::vector<Landmark>;

constexpr double waterfall_height = 74;

Point in_scene(double x, double y) { return project(Vec3{x, y}); }

void add_mountains(Landmarks& all) {
  const struct {
    Point at;
    double radius, height;
  } peaks[] = {{{70, 290}, 170, 190}, {{330, 300}, 170, 210}, {{200, 110}, 190, 200}, {{590, 250}, 165, 190},
               {{480, 70}, 170, 170}, {{820, 190}, 145, 145}, {{1010, 110}, 115, 95}};
  int seed = 0;
  for (const auto& peak : peaks) {
    const Mountain plan{.radius = peak.radius,
                        .height = peak.height,
                        .seed = seed += 3,
                        .stone = 0xa8a098,
                        .turf = 0x62993f,
                        .snow_line = 108 / peak.height};
    all.push_back({peak.at, peak.radius * 0.72, [plan](Model& model) { mountain(model, plan); }});
  }
  all.push_back({waterfall_foot, 50, [](Model& model) {
                   rock(model, {-30, -30, 0}, {40, 40, waterfall_height + 12}, 1);
                   for (int step = 0; step < 3; ++step) {
                     const double out = 18 + step * 26, height = 92 - step * 30;
                     rock(model, {-28 - out * 0.8, out - 22, 0}, {26, 26, height}, step + 2);
                     rock(model, {out - 22, -28 - out * 0.7, 0}, {26, 26, height - 8}, step + 7);
                   }
                 }});
}

/// Planks on piles, `size` along x and y.
void jetty(Model& model, Vec3 middle, Point size) {
  model.box(middle.raised(7), {size.x, size.y, 2.4}, planks(0xc8965a));
  for (double y = -size.y / 2; y <= size.y / 2; y += size.y / std::round(size.y / 26)) {
    for (const double x : {-size.x / 2, size.x / 2}) model.cylinder(middle + Vec3{x, y}, 2.4, 14, stuff::timber, 10);
  }
}

void rowing_boat(Model& model, double turn) {
  model.placed({{}, turn}, [&] {
    const auto rail = [](int rib, double side) {
      return Vec3{rib * 5.0, side * 8 * (1 - rib * rib / 16.0), 5 + rib * rib * 0.15};
    };
    const auto keel = [&](int rib, double side) { return Vec3{rib * 4.2, rail(rib, side).y * 0.6, 0.5}; };
    for (int rib = -4; rib < 4; ++rib) {
      for (const double side : {-1, 1}) {
        model.face({rail(rib, side), rail(rib + 1, side), keel(rib + 1, side), keel(rib, side)}, stuff::wood);
        model.beam(rail(rib, side), rail(rib + 1, side), 1.2, stuff::linen);
      }
      model.face({keel(rib, -1), keel(rib, 1), keel(rib + 1, 1), keel(rib + 1, -1)}, stuff::boards);
    }
    for (const int rib : {-1, 1}) model.beam(rail(rib, -0.9), rail(rib, 0.9), 2, stuff::boards);
  });
}

void cottage(Model& model, Vec3 size, const Roof& roof, double upper = 0) {
  const Walls walls = house(model, {{}, size, upper > 0 ? stuff::stone : stuff::plaster, upper, stuff::plaster, roof});
  door(model, walls.left, 0, {.size = {11, 18}});
  windows(model, walls.right, 2, 9, {.glass = stuff::lamplight});
  chimney(model, {-6, -6, size.z + upper + roof.rise + 8}, size.z, 7);
}

void add_harbour(Landmarks& all) {
  all.push_back({in_scene(1375, -590), 0, [](Model& model) {
                   model.box({}, {256, 9, 4}, stuff::stone);
                   for (double x = -120; x < 125; x += 40)
                     model.lathe({x, 0, 4}, {{2.4, 0}, {2, 5}, {3.2, 6}, {0, 8}}, stuff::iron, 10);
                   crane(model, {{-92, 22, 0}, -1.1}, 74);
                   for (const Vec3 foot : {Vec3{-52, 26}, {-10, 46}, {60, 24}}) stores(model, foot);
                   cart(model, {{24, 70, 0}, 1}, stuff::linen);
                 }});
  // The garden's chest stands at the end of this one.
  all.push_back({{2215, 384}, 0, [](Model& model) {
                   jetty(model, {}, {66, 64});
                   jetty(model, {10, 88, 0}, {30, 110});
                 }});
  all.push_back({{1835, 452}, 50, [](Model& model) { cottage(model, {66, 42, 26}, {stuff::slates, 26}, 20); }});
  all.push_back({{1640, 268}, 40, [](Model& model) { jetty(model, {0, -26, 0}, {22, 84}); }});
  all.push_back({{1735, 256}, 0, [](Model& model) { rowing_boat(model, 1.4); }});
  all.push_back({{1545, 2322}, 0, [](Model& model) { rowing_boat(model, 0.3); }});
  for (const Point reef : {Point{2290, 130}, {2370, 400}, {1400, 70}}) {
    all.push_back(
        {reef, 0, [seed = static_cast<int>(reef.y)](Model& model) {
           for (int stone = 0; stone < 4; ++stone) {
             const double size = 24 - stone * 5;
             rock(model, around(stone * 1.9 + seed, stone > 0 ? 27 : 0), {size, size, size * 1.2}, seed + stone);
           }
         }});
  }
}

void add_camp(Landmarks& all) {
  for (const double y : {760, 850, 1180, 1275, 1370}) {
    all.push_back({in_scene(2945, y), 34,
                   [y](Model& model) { tent(model, {}, 25, y == 850 || y == 1275 ? royal_blue : royal_red); }});
  }
  for (const double y : {715, 900, 1085, 1270, 1455}) {
    all.push_back({in_scene(3305, y), 8, [](Model& model) { flag(model, {0, 0, 48}, 0, royal_red, 24); }});
  }
  for (const double y : {985, 1075}) all.push_back({in_scene(2980, y), 8, [](Model& model) { brazier(model, {}); }});
  all.push_back({in_scene(2965, 925), 16, [](Model& model) { weapon_rack(model, {{}, -quarter}); }});
}

void add_countryside(Landmarks& all) {
  all.push_back({{}, 0, [](Model& model) {
                   std::vector<Vec3> posts;
                   for (const Point point : pasture_fence()) posts.push_back(on_ground(point));
                   fence(model, posts);
                 }});
  for (const Point place : {Point{315, 1560}, {345, 1585}, {395, 2120}, {425, 2105}, {1010, 2365}}) {
    all.push_back({place, 14, [](Model& model) { haystack(model, {}, 13); }});
  }
  all.push_back({{445, 1990}, 20, [](Model& model) { well(model, {}); }});
  all.push_back({{1215, 2290}, 20, [](Model& model) { cart(model, {{}, 0.4, 1.2}, stuff::thatch); }});
}

void add_street_furniture(Landmarks& all) {
  const Point lamps[] = {{1436, 492},  {1697, 492}, {1897, 492},  {2108, 492},  {2372, 492}, {2112, 252},
                         {2372, 252},  {1437, 858}, {2238, 1272}, {2467, 1098}, {2467, 800}, {2740, 1010},
                         {2125, 1400}, {1660, 50},  {1610, 105},  {1775, -60}};
  for (const Point lamp : lamps)
    all.push_back({in_scene(lamp.x, lamp.y), 4, [](Model& model) { street_lamp(model, {}); }});
}

void paint_waterfall(Canvas& canvas) {
  const Point top = waterfall_foot - Point{0, waterfall_height * 1.5};
  const Path sheet = polygon({top + Point{-9, 0}, top + Point{9, 0}, top + Point{17, 30}, waterfall_foot + Point{23, 0},
                              waterfall_foot + Point{-23, 0}, top + Point{-17, 30}});
  canvas.shade(sheet, [&](Point point) {
    const double streak = noise({point.x / 2.6, point.y / 34}, {.octaves = 2});
    return mix(Color{0x58b4dc}, 0xffffff, smoothstep(0.3, 0.7, streak + (point.y - top.y) / 600))
        .alpha(smoothstep(0, 8, point.y - top.y));
  });
  canvas.spot(Box::around(waterfall_foot + Point{0, 8}, 130, 50), palette::white.alpha(0.8));
  for (int billow = -3; billow <= 3; ++billow) {
    puff(canvas, waterfall_foot + Point{billow * 9.0, -std::abs(billow) * 1.0}, 12 - std::abs(billow), {0xf4fcff, 0.9},
         billow + 3);
  }
}

}  // namespace

std::vector<Landmark> landmarks() {
  Landmarks all;
  add_mountains(all);
  add_harbour(all);
  add_camp(all);
  add_countryside(all);
  add_street_furniture(all);
  return all;
}

void paint_landmarks(Canvas& canvas) {
  Landmarks all = landmarks();
  std::ranges::stable_sort(all, {}, [](const Landmark& one) { return one.at.y; });
  for (const Landmark& landmark : all) {
    Model model;
    landmark.build(model);
    draw(canvas, model, {.origin = landmark.at, .outline = landmark.radius > 60 ? 0 : 0.5});
  }
  paint_waterfall(canvas);
}

}  // namespace brisolt::art::town
