// What the panels wear at the New Year and in spring.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

// Paints fir garlands, a snow bank, flowering branches and flower beds, and registers each painter
// with the catalogue under a path and a size. The fir pictures lay sprigs along a curve, a
// function from 0 to 1 that gives a point, and hang baubles on the same curve; the spring ones
// strew leaves first and blossoms over them. The generators have fixed seeds, so an extra or moved
// draw from one changes what is drawn after it.
constexpr Color fir = 0x2c6e3c;

// Needles number about 1.6 for each pixel of length and lean up to 1.1 radians off the stem. The
// caller's generator is shared, so successive sprigs differ.
void fir_sprig(Canvas& canvas, Point from, Point to, Random& random) {
  const Point along = to - from;
  const double heading = std::atan2(along.y, along.x);
  canvas.stroke(segment(from, to), palette::dark_wood, 2.5);
  for (int i = 0; i < along.length() * 1.6; ++i) {
    const Point root = from + along * random.unit();
    const Path needle = segment(root, root + polar(heading + random.spread(1.1), random.between(8, 15)));
    canvas.stroke(needle, mix(fir.darker(0.45), fir.lighter(0.25), random.unit()), 1.8);
  }
}

// The number of sprigs is also the seed, so changing it reshuffles the whole rope.
void fir_rope(Canvas& canvas, int sprigs, const std::function<Point(double)>& course) {
  Random random(sprigs);
  canvas.layer({.shadow = {3, {1, 2}}}, [&] {
    for (int i = 0; i < sprigs; ++i) {
      // Each sprig runs 1.6 steps, so it overlaps the next and leaves no gap. The last one asks
      // for a point a little past 1: with 26 sprigs, 26.6 / 26, or about 1.02.
      fir_sprig(canvas, course(1.0 * i / sprigs), course((i + 1.6) / sprigs) + Point{0, random.spread(7)}, random);
    }
  });
}

void bauble(Canvas& canvas, Point at, int index) {
  constexpr Material glass[] = {material::ruby, material::gold, material::sapphire};
  stud(canvas, at, 9, glass[index % 3]);
}

void garland(Canvas& canvas) {
  // Two equal swags: the rope is at height 14 at both ends and in the middle, so copies set side
  // by side join.
  const auto course = [](double t) { return Point{t * 430, 14 + 30 * std::abs(std::sin(t * tau))}; };
  fir_rope(canvas, 26, course);
  // The whole-number divisions put the baubles at 0.15, 0.35, 0.65 and 0.85, a pair about the
  // lowest point of each swag.
  for (int i = 0; i < 4; ++i) bauble(canvas, course(0.15 + 0.3 * (i / 2) + 0.2 * ((i + 1) / 2)) + Point{0, 15}, i);
}

/// Shows only above the panel, whose edge is 91 pixels down.
void snow_bank(Canvas& canvas) {
  Path snow = Path().move({0, 221});
  for (double x = 0; x <= 1080; x += 6) snow.line({x, 84 - 40 * noise({x / 80, 0.5}, {.octaves = 2})});
  snow.line({1080, 221}).close();
  canvas.shape(snow, vertical({0, 50, 1, 50}, palette::white, 0xb4cfea), 1.5, 0x6a88b0);
  sparkles(canvas, {0, 50, 1080, 44}, 0, {.count = 30, .radius = 9, .color = palette::white});
}

void fir_branch(Canvas& canvas) {
  Random random(2);
  const auto stem = [](double t) { return Point{240 - 200 * t, 110 - 70 * t + 30 * t * t}; };
  for (int i = 0; i < 12; ++i) {
    const Point root = stem(i / 15.0);
    fir_sprig(canvas, root, root + polar(pi + (i % 2 == 0 ? 0.9 : -0.5), 66 - i * 2.5), random);
  }
  // Drawn after the side sprigs, so that the stem covers their roots.
  fir_rope(canvas, 8, stem);
  for (int i = 0; i < 3; ++i) bauble(canvas, stem(0.2 + 0.27 * i) + Point{0, 20}, i);
}

// Petals reach 1.02 of the radius. Callers pass a loop index as the turn, in radians, which keeps
// neighbours from lining up.
void blossom(Canvas& canvas, Point at, double radius, Color color, double turn) {
  for (int i = 0; i < 5; ++i) {
    canvas.shape(circle(at + polar(turn + tau * i / 5, radius * 0.58), radius * 0.44),
                 radial(at, radius, color, color.lighter(0.8)), 0.6, color.darker(0.5));
  }
  canvas.fill(circle(at, radius * 0.22), palette::gold);
}

void leaf(Canvas& canvas, Point root, double angle, double length) {
  // The blade is one unit long with its root at the origin, so it is scaled and turned before it
  // is moved.
  const Path blade = svg("M0 0Q.45-.4 1 0Q.45 .4 0 0Z").scaled(length).rotated(angle).moved(root);
  canvas.shape(blade, lit(blade.bounds(), palette::grass), 0.6, palette::foliage.darker(0.5));
}

void flowering_branch(Canvas& canvas) {
  Random random(4);
  const auto stem = [](double t) { return Point{175 * t, 100 - 110 * t + 55 * t * t}; };
  wire(canvas, spline({stem(0), stem(0.3), stem(0.6), stem(1)}), matte(palette::dark_wood), 5);
  for (int i = 0; i < 14; ++i) leaf(canvas, stem(i / 14.0), random.spread(1.8), 24);
  for (int i = 0; i < 15; ++i) {
    blossom(canvas, stem(0.06 + i / 15.0) + Point{random.spread(5), random.spread(20)}, random.between(8, 13), 0xf088ac,
            i);
  }
}

void flower_bed(Canvas& canvas, Box box, int count) {
  constexpr Color colors[] = {0xf088ac, 0xf4f0e0, 0xf6d048, 0x9c8ce8};
  Random random(count);
  for (int i = 0; i < 3 * count; ++i) leaf(canvas, random.in(box), random.between(0, tau), 18);
  for (int i = 0; i < count; ++i) blossom(canvas, random.in(box), random.between(7, 11), random.pick(colors), i);
}

}  // namespace

void declare_interface_seasons(Catalogue& catalogue) {
  // Shown 1.25 times as large: two of them span the screen.
  catalogue.picture("interface/new_year/garland_1.png", 430, 80, garland);
  // The screen's width by 0.115 of its height, and a branch shown 1.34 times as large.
  catalogue.picture("interface/new_year/down_pannel.png", 1080, 221, snow_bank);
  catalogue.picture("interface/new_year/branch.png", 240, 160, fir_branch);

  // Shown 1.5 times as large.
  catalogue.picture("interface/spring/vetka_left.png", 200, 130, flowering_branch);
  catalogue.picture("interface/spring/vetka_right.png", 200, 130, [](Canvas& canvas) {
    // Mirroring sends x to 200 - x, so the shift must equal the picture's width.
    canvas.placed({.at = {200, 0}, .mirror = true}, [&] { flowering_branch(canvas); });
  });
  // The inset of 20 leaves room for leaves 18 long that root at the bed's edge.
  catalogue.picture("interface/spring/spring_flowers.png", 130, 70,
                    [](Canvas& canvas) { flower_bed(canvas, canvas.box().inset(20), 9); });
  catalogue.picture("interface/spring/spring_panel.png", 1080, 148, [](Canvas& canvas) {
    cover(canvas, rect({0, 18, 1080, 130}), Surface::slate, 0x2e5444);
    wire(canvas, segment({0, 20}, {1080, 20}), material::trim, 6);
    flower_bed(canvas, {0, 17, 1080, 8}, 60);
  });
}

}  // namespace brisolt::art
