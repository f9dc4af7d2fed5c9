/*
 * Paints the overview picture of the whole world. Chart first washes in the colours of sea, lakes
 * and land, then walks a loose grid and sets waves, peaks, trees and mounds on top, and adorn adds
 * the compass, sights and frame. Both passes of Chart ask the same functions for the coast and the
 * lakes, so symbols agree with the colours beneath them. Distances to water are in pixels of the
 * full canvas, positive in water and negative on land.
 */
#include "art/kit/catalogue.h"
#include "art/kit/glyph.h"
#include "art/kit/random.h"
#include "art/world/survey.h"
#include "world/rules/unik_builds.h"
#include "world/rules/world_grid.h"

namespace brisolt::art {
namespace {

using world::Land;

/// Where the overview screen expects the grid to lie in the picture.
constexpr Box kWorld{386, 386, 2227.2, 3228};
// At or below this wetness a point counts as dry, which spares it the walk over the sites and the
// search for a shore.
constexpr double kFarFromWater = -0.06;
constexpr Color kSeaInk{0xe6f6f0, 0.55};

// The colours depend on position alone, while the symbols draw from random_ in the order they are
// visited. An extra draw in one symbol therefore changes all that follow, but not the wash. The
// canvas is held by reference and must outlive the chart.
class Chart {
 public:
  explicit Chart(Canvas& canvas) : canvas_(canvas), survey_(6, 9) {}

  void paint() {
    // Colours change slowly, and half the resolution is a quarter of the work.
    Canvas wash(canvas_.width() / 2, canvas_.height() / 2);
    // The wash has half the size, so its points are doubled to full canvas pixels, the unit of
    // every distance below.
    wash.shade(rect(wash.box()), [&](Point at) { return color_at(at * 2); });
    canvas_.draw(wash, canvas_.box());
    // Rows run from the top down, so symbols nearer the bottom cover those behind them.
    for (double y = 20; y < canvas_.height(); y += 17) {
      for (double x = 20; x < canvas_.width(); x += 30) symbol({x + random_.spread(14), y + random_.spread(7)});
    }
  }

 private:
  /// Seen through a wobble that hides the square blocks of the grid.
  Land land_at(Point at) const {
    // The two axes use different seeds; with one seed every shift would run along the same
    // diagonal.
    const auto wobble = [&](int seed) { return 150 * (noise(at / 150, {.octaves = 3, .seed = seed}) - 0.5); };
    return survey_.at({(at.x + wobble(1) - kWorld.x) / kWorld.w, (at.y + wobble(2) - kWorld.y) / kWorld.h});
  }

  // The distance to the grid's edge, positive outside and negative inside. A point 30 past one
  // side and 40 past another gives 50, and one 100 inside the nearest edge gives -100.
  static double beyond_world(Point at) {
    const Point out{std::abs(at.x - kWorld.center().x) - kWorld.w / 2,
                    std::abs(at.y - kWorld.center().y) - kWorld.h / 2};
    return Point{std::max(out.x, 0.0), std::max(out.y, 0.0)}.length() + std::min(0.0, std::max(out.x, out.y));
  }

  /// Pixels out to sea; negative on land. The coast runs outside the grid, where nobody can go.
  static double offshore(Point at) {
    const double beyond = beyond_world(at);
    // The coast lies 34 to 204 pixels outside the grid, so the edge itself is land. Deeper than 60
    // inside, the noise could not change that and is skipped. The value jumps there, but the
    // limits that callers test all lie above -60.
    return beyond < -60 ? beyond
                        : beyond - 34 - 170 * smoothstep(0.25, 0.85, noise(at / 290, {.octaves = 4, .seed = 5}));
  }

  /// Above 0 in a lake. Forts and big mines keep their feet dry.
  double wetness(Point at, const Land& land) const {
    // The last term dries out the strip along the grid's edge: nothing is taken off deeper than
    // 120 pixels inside, and the full 0.25 from 40 inside outwards.
    double wet = land.water - 0.2 + 0.16 * (noise(at / 70, {.octaves = 2, .seed = 6}) - 0.5) -
                 0.25 * smoothstep(-120, -40, beyond_world(at));
    const auto drain = [&](const auto& sites) {
      for (const auto& site : sites) {
        const Point place = kWorld.at(1.0 * site.x / WorldGrid::width, 1.0 * site.y / WorldGrid::height);
        // Takes off 0.3 within 30 pixels of a site, 0.15 at 70 and nothing from 110 on.
        wet -= 0.3 * (1 - smoothstep(30, 110, (at - place).length()));
      }
    };
    // Sites only lower the value, so a point that is already dry can skip both lists.
    if (wet > kFarFromWater) {
      drain(ar_fort);
      drain(ar_mining);
    }
    return wet;
  }

  /// Pixels out into a lake; negative on land.
  double in_lake(Point at, const Land& land) const {
    const double wet = wetness(at, land);
    if (wet <= kFarFromWater) return -100;
    // The land is read again at the neighbouring point; with the same land, the slope of the
    // survey's own water would be missed.
    const auto rise = [&](Point step) { return wetness(at + step, land_at(at + step)) - wet; };
    // Wetness divided by its slope estimates the pixels to the shore: 0.01 with a slope of 0.002
    // gives 5. The lower limit keeps flat ground from dividing by zero.
    const double to_shore = wet / std::max(Point{rise({1, 0}), rise({0, 1})}.length(), 1e-4);
    // The estimate holds only near the shore, so it fades into plain scaled wetness as that goes
    // from 0.01 to 0.05. There 260 times 0.05 is 13, close to the clamp at 12, so the two join
    // smoothly.
    return mix(std::clamp(to_shore, -12.0, 12.0), 260 * wet, smoothstep(0.01, 0.05, std::abs(wet)));
  }

  Color color_at(Point at) const {
    const double sea = offshore(at);
    // The ground has faded out by 1 pixel and the ink line by 2.6, so farther out the sea's colour
    // is enough.
    if (sea > 6) return sea_color(at, sea);
    const Land land = land_at(at);
    const double shore = std::max(sea, in_lake(at, land));
    Color ground = ground_color(land, smoothstep(0.25, 0.75, noise(at / 170, {.octaves = 3, .seed = 7})));
    // Compares the noise with its value 7 pixels down and to the right. Ground that rises that way
    // is lightened and the rest darkened, as if lit from the upper left.
    const double slope =
        noise(at / 70, {.octaves = 2, .seed = 8}) - noise((at + Point{7, 7}) / 70, {.octaves = 2, .seed = 8});
    ground = slope < 0 ? ground.lighter(-0.7 * slope) : ground.darker(0.5 * slope);
    // The beach is up to 20 pixels wide where the sea is the nearer water, and 6 along a lake.
    ground = mix(ground, palette::sand, smoothstep(sea >= shore ? -20 : -6, -3, shore));
    return mix(mix(ground, sea_color(at, shore), smoothstep(-1, 1, shore)), palette::ink,
               0.6 * (1 - smoothstep(0.5, 2.6, std::abs(shore))));
  }

  static Color sea_color(Point at, double distance) {
    const Color water =
        mix(mix(Color{0x7cd0c8}, 0x3c94b8, smoothstep(0, 60, distance)), 0x285c8c, smoothstep(40, 330, distance));
    // Light rings follow the coast every 24 pixels and weaken outwards, at 0.7, 0.4 and 0.1 of
    // full strength for 24, 48 and 72. The limit of 80 keeps the fading factor from turning
    // negative.
    const double contour = distance < 80 ? smoothstep(0.85, 1, std::cos(distance * tau / 24)) * (1 - distance / 80) : 0;
    return water.lighter(0.3 * contour + 0.07 * noise({at.x / 160, at.y / 50}, {.octaves = 2}));
  }

  void symbol(Point at) {
    const double sea = offshore(at);
    if (sea > 70 && random_.chance(0.03)) wave(at);
    // Land symbols keep 26 pixels from the sea and, below, 7 from a lake, so they do not hang over
    // the water.
    if (sea > -26) return;
    const Land land = land_at(at);
    if (in_lake(at, land) > -7) return;
    // Marks a band centred 4 pixels inside the grid's edge, full for 10 pixels either way and gone
    // at 36. It feeds the chance of a peak, so mountains line the border of the world.
    const double border = 1 - smoothstep(10, 36, std::abs(beyond_world(at) + 4));
    const double rock = std::max(
        1.3 * border, smoothstep(0.18, 0.36, (1 + 0.6 * land.desert) * (beyond_world(at) < -70 ? land.rock : 0)));
    // Shifts the wood value up and down from place to place, which breaks forests into groves and
    // clearings.
    const double grove = 0.42 * (noise(at / 85, {.octaves = 2, .seed = 9}) - 0.5);
    if (random_.chance(0.24 * rock)) return peak(at, land, random_.between(34, 66) * (border > 0 ? 0.8 : 1));
    if (land.desert > 0.4) {
      if (random_.chance(0.08)) mound(at, 0xc08c48);
      if (random_.chance(0.012)) cactus(at);
    } else if (random_.chance((land.snow > 0.4 ? 0.05 : 0.012) +
                              (1 - rock) * smoothstep(0.22, 0.32, land.wood + grove))) {
      tree(at, land);
    } else if (random_.chance(0.03)) {
      mound(at, land.snow > 0.4 ? 0x8ca8d0 : 0x4c7c38);
    }
  }

  void wave(Point at) { canvas_.stroke(svg("M-24 0q8 7 16-3q8 10 16 0q8 10 16 3").moved(at), kSeaInk.alpha(0.6), 2.6); }

  void mound(Point at, Color shade) {
    const Path crest = svg("M-28 4Q-4-22 28 4").scaled(random_.between(0.7, 1.2)).moved(at);
    canvas_.fill(crest, horizontal(crest.bounds(), {0xfffce0, 0.3}, shade.alpha(0.55)));
    canvas_.stroke(crest, shade.darker(0.2).alpha(0.7), 2);
  }

  void cactus(Point at) {
    const Path stems = svg("M0 0v-26M-9-19v5q0 5 9 5M9-22v5q0 5-9 5").moved(at);
    // The wider ink stroke goes first, so 1.3 pixels of it remain as an outline on each side of
    // the green.
    canvas_.stroke(stems, palette::ink, 8);
    canvas_.stroke(stems, palette::green, 5.4);
  }

  void tree(Point at, const Land& land) {
    // Snow settles it at once; elsewhere the limit is 0.45 above y 1400 and 0.75 below, so
    // conifers are commoner in the north.
    const bool conifer =
        land.snow > 0.2 || noise(at / 330, {.seed = 3}) + random_.spread(0.1) + land.rock > (at.y < 1400 ? 0.45 : 0.75);
    const bool autumn = !conifer && random_.chance(smoothstep(0.6, 0.8, noise(at / 380, {.seed = 4})));
    const Color leaves = autumn    ? mix(Color{0xe0a030}, 0xd06428, random_.unit())
                         : conifer ? 0x34784c
                                   : mix(Color{0x4c9438}, 0x74ac3c, random_.unit());
    canvas_.placed({at, random_.between(0.85, 1.2)}, [&] {
      canvas_.fill(ellipse({6, 0}, 15, 5), Color{0x14301c, 0.3});
      canvas_.stroke(segment({0, 0}, {0, -10}), palette::dark_wood, 4);
      const Path crown = conifer ? svg("M0-42l8 14h-4l8 12h-4l7 11h-30l7-11h-4l8-12h-4z")
                                 : svg("M-9-7q-10-4-5-13q-1-11 9-11q6-7 12 0q9 2 7 11q5 10-6 13q-8 4-17 0z");
      canvas_.shape(
          crown,
          linear({-10, -32}, {10, -8}, land.snow > 0.4 ? palette::white : leaves.lighter(0.3), leaves.darker(0.25)),
          1.3);
    });
  }

  void peak(Point at, const Land& land, double size) {
    const bool desert = land.desert > 0.4;
    const Color stone = desert ? 0xd4965c : land.snow > 0.4 ? 0xc4d0e4 : 0xb0a694;
    // Takes offsets in units of the peak's size and shifts them at random on each call. Corners
    // shared by the outline and the shaded side are therefore kept in variables; calling it twice
    // would pull the two shapes apart.
    const auto near = [&](double x, double y) {
      return at + Point{x + random_.spread(0.07), y + random_.spread(0.06)} * size;
    };
    const Point top = near(0, desert ? -0.8 : -1.25), left = near(-1, 0), right = near(1, 0), foot = near(0.1, 0.22);
    const Point shoulder = near(0.6, -0.42), brow = near(0.34, -0.72);
    const Path outline = polyline({left, near(-0.6, -0.42), near(-0.36, -0.7), top, brow, shoulder, right});
    // The colour fades to nothing just below the foot, so the peak melts into the ground without a
    // hard base.
    const auto fading = [&](Color color) {
      return linear(at - Point{0, 0.2 * size}, at + Point{0, 0.24 * size}, color, color.alpha(0));
    };
    const Path body = Path(outline).line(foot).close();
    canvas_.spot(Box::around(at + Point{0.4 * size, 0}, 2.4 * size, 0.8 * size), {0x20281c, 0.35});
    canvas_.fill(body, fading(stone.lighter(0.2)));
    if (!desert && size > 44) {
      // The star is wider than the summit, so it is clipped to the body.
      canvas_.clipped(body, [&] { canvas_.fill(star(top, 9, 0.62 * size, 0.44 * size), palette::white); });
    }
    canvas_.fill(polygon({top, near(-0.08, -0.7), near(0.14, -0.45), near(-0.04, -0.15), foot, right, shoulder, brow}),
                 fading({0x2c2848, 0.42}));
    canvas_.stroke(outline, fading(palette::ink), 2.4);
  }

  Canvas& canvas_;
  world::Survey survey_;
  Random random_{11};
};

void compass(Canvas& canvas, Point center) {
  canvas.stroke(circle(center, 84), palette::trim, 4);
  canvas.stroke(circle(center, 72), palette::trim, 2);
  canvas.layer({.bevel = 6, .outline = 2.5, .shadow = {8, {4, 5}}}, [&] {
    canvas.fill(star(center, 4, 82, 20).rotated(pi / 4, center), palette::bronze);
    canvas.fill(star(center, 4, 126, 26), palette::trim);
  });
}

void adorn(Canvas& canvas) {
  compass(canvas, {2800, 3810});
  const std::pair<const char*, Point> sights[]{{"galleon", {125, 1420}},
                                               {"sea-serpent", {2870, 1000}},
                                               {"sperm-whale", {1900, 125}},
                                               {"giant-squid", {170, 3780}},
                                               {"sailboat", {1400, 3880}}};
  for (const auto& [name, at] : sights) canvas.fill(glyph(name, Box::around(at, 130, 130)), kSeaInk);
  const Path sheet = rect(canvas.box());
  canvas.inner_shadow(sheet, {90, {}, {0x10203c, 0.55}});
  canvas.layer({.bevel = 5, .outline = 3}, [&] {
    canvas.fill(sheet.with_hole(rounded(canvas.box().inset(30), 24)), palette::dark_wood);
    // The trim covers 27 to 37 pixels from the edge and so hides the inner rim of the wood at 30.
    canvas.stroke(rounded(canvas.box().inset(32), 24), palette::trim, 10);
  });
}

}  // namespace

void declare_world_overview(Catalogue& catalogue) {
  catalogue.picture("interface/gmap.jpg", 3000, 4000, [](Canvas& canvas) {
    // The chart goes first, as its wash covers the whole canvas.
    Chart(canvas).paint();
    adorn(canvas);
  });
}

}  // namespace brisolt::art
