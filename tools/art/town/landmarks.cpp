/*
 * Lists what stands at fixed places in the town, and paints one such thing at a time. `landmarks`
 * only gathers entries: a place, a radius and a function that builds the model round its own
 * origin. Nothing is modelled until `paint_landmark` runs that function, draws the result at the
 * place and, for the waterfall and the reefs, paints water over it. The functions hold copies of
 * what they need, since the loops that made them are over by then. Places are in the picture's
 * design units; those given in the scene's units go through `in_scene`.
 */
#include "art/town/landmarks.h"

#include "art/kit/effects.h"
#include "art/kit/random.h"

#include "art/town/ornaments.h"
#include "art/town/site.h"
#include "art/town/town_plan.h"

namespace brisolt::art::town {
namespace {

using namespace iso;
using Landmarks = std::vector<Landmark>;

constexpr double waterfall_height = 74;

Point in_scene(double x, double y) { return project(Vec3{x, y}); }

void paint_waterfall(Canvas& canvas, Point foot) {
  const Point lip = foot - Point{0, 104}, spring = lip - Point{6, 30};
  const Path sheet = polygon({spring, lip + Point{13, -4}, lip + Point{19, 22}, foot + Point{24, 0},
                              foot + Point{-24, 0}, lip + Point{-19, 22}, lip + Point{-15, -4}});
  canvas.soft(sheet, palette::shade, 6);
  canvas.shade(sheet, [&](Point point) {
    // Noise stretched to 2.6 by 30 gives long upright streaks. The term added below grows from 0
    // at the lip to 0.26 at the foot, so the water whitens as it falls.
    const double streak = noise({point.x / 2.6, point.y / 30}, {.octaves = 2});
    return mix(Color{0x58acd0}, 0xffffff, smoothstep(0.25, 0.8, streak + (point.y - lip.y) / 400));
  });
  canvas.spot(Box::around(foot + Point{0, 8}, 130, 50), palette::white.alpha(0.8));
  for (int billow = -3; billow <= 3; ++billow) {
    puff(canvas, foot + Point{billow * 9.0, -3}, 16 - std::abs(billow) * 2, {0xffffff, 0.8}, billow + 3);
  }
}

void paint_surf(Canvas& canvas, Point reef) {
  // Seeded by the place, so a reef keeps its flecks from run to run.
  Random random(static_cast<int>(reef.x));
  for (int fleck = 0; fleck < 26; ++fleck) {
    // Just over half a circle, on the side towards the bottom of the picture, because the flecks
    // are painted over the finished rocks and belong in front of them.
    const Point out = polar(random.between(-0.2, pi + 0.2), random.between(46, 62));
    canvas.spot(Box::around(reef + Point{out.x, out.y * 0.48}, 26, 8), palette::white.alpha(0.6));
  }
}

void add_mountains(Landmarks& all) {
  const struct {
    Point at;
    double radius, height;
  } peaks[] = {{{70, 290}, 170, 190}, {{330, 300}, 170, 210}, {{200, 110}, 190, 200}, {{590, 250}, 165, 190},
               {{480, 70}, 170, 170}, {{820, 190}, 145, 145}, {{1010, 110}, 115, 95}};
  int seed = 0;
  for (const auto& peak : peaks) {
    // The snow line is the same height of 112 for all peaks, given as a share of each: 0.53 for
    // one 210 high, and 1.18 for one of 95, which is above its top.
    const Mountain plan{.radius = peak.radius,
                        .height = peak.height,
                        .seed = seed += 3,
                        .stone = 0x9c9690,
                        .turf = 0x548a42,
                        .snow_line = 112 / peak.height};
    // These radii, 80.5 and up, are the only ones above 60, where `paint_landmark` leaves out the
    // outline.
    all.push_back({peak.at, peak.radius * 0.7, [plan](Model& model) { mountain(model, plan); }});
  }
  all.push_back({waterfall_foot, 50,
                 [](Model& model) {
                   rock(model, {-30, -30, 0}, {40, 40, waterfall_height + 12}, 1);
                   // Two rows of rocks step down from the fall, one to each side: 92, 62 and 32
                   // high in the first, 8 less in the other. Their seeds stay apart, 2 to 4 and 7
                   // to 9.
                   for (int step = 0; step < 3; ++step) {
                     const double out = 18 + step * 26, height = 92 - step * 30;
                     rock(model, {-28 - out * 0.8, out - 22, 0}, {26, 26, height}, step + 2);
                     rock(model, {out - 22, -28 - out * 0.7, 0}, {26, 26, height - 8}, step + 7);
                   }
                 },
                 paint_waterfall});
}

/// Planks on piles, `size` along x and y.
void jetty(Model& model, Vec3 middle, Point size) {
  model.box(middle.raised(7), {size.x, size.y, 2.4}, planks(0xc8965a));
  // Divides the length evenly into spans near 26, so that the last piles stand at the very end. A
  // length of 64 gives two spans of 32, and 110 gives four of 27.5. It takes at least 13 in y;
  // below that the number of spans rounds to 0 and only the first pair of piles is built.
  for (double y = -size.y / 2; y <= size.y / 2; y += size.y / std::round(size.y / 26)) {
    for (const double x : {-size.x / 2, size.x / 2}) model.cylinder(middle + Vec3{x, y}, 2.4, 14, stuff::timber, 10);
  }
}

void rowing_boat(Model& model, double turn) {
  model.placed({{}, turn}, [&] {
    // Ribs run from -4 to 4. The factor 1 - rib * rib / 16 is 1 amidships and 0 at both ends,
    // where the sides meet in a point, and the rail climbs from 5 to 7.4 there.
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

// A positive `upper` adds a plastered storey on a stone ground floor; at 0 the walls are all
// plaster. The chimney's place is worked out from both storeys and the roof, so it moves up with
// them.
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

  for (const Point reef : {Point{2290, 130}, {2370, 400}, {1400, 70}}) {
    all.push_back(
        {reef, 0,
         [seed = static_cast<int>(reef.y)](Model& model) {
           // The largest stone stands in the middle, and the three others, 19, 14 and 9 in size,
           // lie round it at a distance of 27. `seed` turns the ring as well as shaping the rocks,
           // so the reefs differ.
           for (int stone = 0; stone < 4; ++stone) {
             const double size = 24 - stone * 5;
             rock(model, around(stone * 1.9 + seed, stone > 0 ? 27 : 0), {size, size, size * 1.2}, seed + stone);
           }
         },
         paint_surf});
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
  // Placed at the origin, because the posts already carry their full place in the scene.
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
  const Point lamps[] = {{1436, 492}, {2108, 492},  {2372, 492},  {2112, 252}, {2372, 252}, {1437, 858}, {2238, 1272},
                         {2467, 800}, {2740, 1010}, {2125, 1400}, {1660, 50},  {1610, 105}, {1775, -60}};
  for (const Point lamp : lamps)
    all.push_back({in_scene(lamp.x, lamp.y), 4, [](Model& model) { street_lamp(model, {}); }});
}

void add_fields(Landmarks& all) {
  for (const Field& field : fields()) {
    // Makes the field's corner the origin of its model, with 7 units left free on each side. The
    // first step is then at x = 7, which `in_gap` leaves to bushy crops: 7 / 4 rounds down to 1,
    // an odd number.
    const Box rows = field.ground.inset(7).moved(-Point{field.ground.x, field.ground.y});
    all.push_back({in_scene(field.ground.x, field.ground.y), 0, [rows, crop = field.crop](Model& model) {
                     // A new generator for each build, so a field looks the same each time it is
                     // drawn.
                     Random random(2);
                     for (double y = rows.y; y < rows.bottom(); y += 12) {
                       for (double x = rows.x; x < rows.right(); x += furrow_step) crop(model, {x, y, 0}, 0.95, random);
                     }
                     // Fences the two sides that meet at the field's corner; adding 7 takes back
                     // the inset.
                     fence(model, {{0, rows.bottom() + 7, 0}, {}, {rows.right() + 7, 0, 0}});
                   }});
  }
}

void add_pond(Landmarks& all) {
  all.push_back({pond, 0, [](Model& model) {
                   Random random(4);
                   rowing_boat(model, 0.3);
                   for (const Point bed : {Point{-108, -12}, {-62, -54}, {96, -14}, {104, 40}, {-40, 34}}) {
                     for (int reed = 0; reed < 22; ++reed) {
                       // The beds are offsets in the picture, so `on_ground` turns them into
                       // places in the scene before the spread is added.
                       const Vec3 root = on_ground(bed) + Vec3{random.spread(11), random.spread(11)};
                       const Vec3 tip = root + Vec3{random.spread(3), random.spread(3), random.between(10, 19)};
                       model.rod(root, tip, 0.5, {0x7cb048, Texture::leaves});
                       if (reed % 3 == 0) model.ball(tip, 1, {0x7a4c28, Texture::leaves}, 2.6);
                     }
                   }
                   for (int lily = 0; lily < 14; ++lily) {
                     const Vec3 pad = on_ground(lily % 2 == 0 ? Point{-66, -18} : Point{62, 26}) +
                                      Vec3{random.spread(18), random.spread(18)};
                     model.cylinder(pad, 3.6, 0.4, {0x5ca448, Texture::leaves}, 10);
                     // Pads alternate between the two patches, and as 3 is odd, every third one
                     // falls on each patch in turn, so both get blossoms.
                     if (lily % 3 == 0) model.ball(pad.raised(1.2), 1.6, {0xffc0d8, Texture::leaves});
                   }
                 }});
}

void add_gardens(Landmarks& all) {
  for (const Point bed : {Point{1455, 905}, {1680, 900}}) {
    all.push_back({bed, 34, [](Model& model) {
                     flower_bed(model, {}, 24, 0xffd84a);
                     flower_bed(model, {0, 0, 3}, 13, 0xe8485a);
                     cypress(model, {0, 0, 4}, 44);
                   }});
  }
  all.push_back({in_scene(2050, 880), 22, [](Model& model) {
                   hedge(model, {0, -62, 0}, {0, 70, 0});
                   for (const double y : {-40, 0, 40}) flower_bed(model, {24, y, 0}, 10, y == 0 ? 0xffffff : 0xf05a90);
                 }});
  all.push_back({{1215, 690}, 46, [](Model& model) {
                   cottage(model, {40, 52, 24}, {stuff::red_tiles, 28, Axis::y}, 20);
                 }});
  all.push_back({{960, 590}, 42, [](Model& model) { cottage(model, {54, 34, 24}, {stuff::thatch, 24}); }});
  all.push_back({{2190, 1672}, 42, [](Model& model) { cottage(model, {54, 34, 24}, {stuff::shingles, 22}); }});
}

void add_fair(Landmarks& all) {
  all.push_back({in_scene(2090, 1065), 0, [](Model& model) { well(model, {}); }});
  all.push_back({in_scene(2195, 1055), 0, [](Model& model) { stall(model, {{}, 0, 1.1}, 0x9a50c8, 0xe8c060); }});
  all.push_back({in_scene(1975, 1200), 0, [](Model& model) { stall(model, {{}, -quarter, 1.1}, 0xe8a820, 0xe04030); }});
  all.push_back({in_scene(2050, 1195), 0, [](Model& model) { cart(model, {{}, 0.3, 1.15}, {0x78b838}); }});
}

}  // namespace

std::vector<Landmark> landmarks() {
  Landmarks all;
  add_mountains(all);
  add_harbour(all);
  add_camp(all);
  add_countryside(all);
  add_street_furniture(all);
  add_fields(all);
  add_pond(all);
  add_gardens(all);
  add_fair(all);
  return all;
}

void paint_landmark(Canvas& canvas, const Landmark& landmark) {
  Model model;
  landmark.build(model);
  // A line round a mountain would cut it off from the meadow that it rises from.
  draw(canvas, model, {.origin = landmark.at, .outline = landmark.radius > 60 ? 0 : 0.5});
  // Has to follow the drawing of the model, or the rocks would hide the spray and foam.
  if (landmark.water) landmark.water(canvas, landmark.at);
}

}  // namespace brisolt::art::town
