/*
 * Paints side views of buildings and a ship out of simple outlines, with y growing downwards from
 * the foot at 0. Each view makes a Mason for its canvas and daylight, then draws from back to
 * front inside `placed`, so its coordinates are local and later shapes hide the loose ends of
 * earlier ones. Larger parts are built from smaller ones: a spire is a tower with a roof, a tower
 * is stonework with windows, and nearly everything ends in `piece`, which gives it a common thin
 * outline. The order of the calls is therefore part of each picture.
 */
#include "art/kit/landmarks.h"

#include "art/kit/glyph.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

constexpr Color lamplight = 0xffd870;

/// Paints buildings in one light.
class Mason {
 public:
  // Keeps references only, so the canvas and the daylight must outlive the mason.
  Mason(Canvas& canvas, const Daylight& light) : canvas_(canvas), light_(light) {}

  Color sunny(Color color) const { return mix(color, light_.sun, 0.25); }
  Color shady(Color color) const { return mix(color.darker(0.3), light_.shade, 0.55); }

  // For upright round things lit from the left: brightest a fifth of the way across, darkest at
  // the right edge.
  Paint round(Box box, Color color) const {
    return horizontal(box, {{0, sunny(color)},
                            {0.2, sunny(color).lighter(0.2)},
                            {0.48, mix(color, shady(color), 0.3)},
                            {0.8, shady(color)},
                            {1, shady(color).darker(0.1)}});
  }
  Paint flat(Box box, Color color) const {
    return linear(box.at(0, 0), box.at(1, 0.8), sunny(color), mix(color, shady(color), 0.75));
  }
  void piece(const Path& path, const Paint& paint) {
    canvas_.shape(path, paint, 1.1, mix(palette::ink, light_.shade, 0.3));
  }

  // The shadow is cast on what is already there, then the piece goes over it, and last come the
  // single stones, clipped to the outline. `Blend::atop` colours only what has been painted, so
  // inside a layer of its own a building throws its shadow on its neighbours but not on the sky.
  void stonework(const Path& path, const Paint& paint) {
    const Box box = path.bounds();
    // Seeded by position, so the pattern depends on where the piece stands and not on what was
    // painted before. A negative number must not be cast to an unsigned type, hence `abs`: bounds
    // at (-62, -288) give -1094 and so the seed 1094.
    Random random(static_cast<std::uint64_t>(std::abs(box.x * 13 + box.y)));
    canvas_.soft(path.moved({9, 4}), light_.shade.darker(0.4).alpha(0.5), 6, Blend::atop);
    piece(path, paint);
    canvas_.clipped(path, [&] {
      for (double y = box.y; y < box.bottom(); y += 8) {
        // Each course starts up to 14 to the left, less than the step of 15, so the joints are
        // staggered. A stone of 13.8 by 6.8 in a cell of 15 by 8 leaves 1.2 for the mortar.
        for (double x = box.x - random.between(0, 14); x < box.right(); x += 15) {
          const Color tone = random.chance(0.6) ? light_.shade.darker(0.4) : light_.sun;
          // Squaring keeps most stones faint: a draw of 0.5 gives an alpha of 0.06, against at
          // most 0.24.
          canvas_.fill(rounded({x, y, 13.8, 6.8}, 1.5), tone.alpha(0.24 * std::pow(random.unit(), 2)));
        }
      }
    });
  }

  // The arch is drawn 2 wide and 4.6 high and then scaled, so a width of 12 makes it 27.6 high,
  // from 15.6 above `center` to 12 below. The glow comes first so that the arch stays crisp on top
  // of it.
  void window(Point center, double width) {
    const Path arch = svg("M-1 2V-1Q-1-2.2 0-2.6Q1-2.2 1-1V2Z").scaled(width / 2).moved(center);
    canvas_.spot(Box::around(center, width * 5, width * 6), lamplight.alpha(0.35), Blend::atop);
    piece(arch, vertical(arch.bounds(), 0xf09830, lamplight.lighter(0.5)));
  }

  void wall(Box box) {
    stonework(battlements(box), flat(box, stone_));
    canvas_.fill(rect({box.x, box.y + 18, box.w, 3}), light_.shade.alpha(0.45));
  }

  // `x` is the middle of the shaft, which widens by a twentieth of its width on each side at the
  // foot. The gallery sticks out 6 on both sides and starts 4 above `top`.
  void tower(double x, double top, double width, double foot) {
    const Box shaft{x - width / 2, top, width, foot - top};
    const Box gallery{shaft.x - 6, top - 4, width + 12, 26};
    stonework(polygon({shaft.at(0, 0), shaft.at(1, 0), shaft.at(1.05, 1), shaft.at(-0.05, 1)}), round(shaft, stone_));
    // These dark slots reach from 18 to 30 below `top`. The gallery, painted next, ends at 22, so
    // only their lower 8 units show, like gaps between brackets.
    for (int i = 0; i < 6; ++i)
      canvas_.fill(rounded({shaft.x + width * (i + 0.2) / 6, top + 18, width / 10, 12}, 3),
                   light_.shade.darker(0.4).alpha(0.7));
    stonework(battlements(gallery), round(gallery, stone_));
    // The first window is 52 below `top`, clear of the gallery, and none is centred within 30 of
    // the foot. With a top of -134 and a foot of 14 they land at -82 and -24.
    for (double y = top + 52; y < foot - 30; y += 58) window({x - width * 0.06, y}, std::min(width * 0.15, 9.0));
  }

  void spire(double x, double top, double width, double foot) {
    tower(x, top, width, foot);
    // The eaves reach 6 beyond the gallery on each side and come down to `top` + 5, where the
    // notches of its battlements end, so the roof covers the merlons.
    const double half = width / 2 + 12;
    const Point tip{x, top - width * 1.45};
    const Path cone = Path()
                          .move(tip)
                          .quad({x + half * 0.35, top - width * 0.5}, {x + half, top + 5})
                          .quad({x, top + 13}, {x - half, top + 5})
                          .quad({x - half * 0.35, top - width * 0.5}, tip);
    // The pole starts 4 below the tip and is painted before the roof, which hides its foot.
    pennant(canvas_, tip + Point{0, 4}, 16 + width * 0.36, palette::gold);
    tiles(cone, round(cone.bounds().inset(half * 0.25, 0), palette::roof));
  }

  void hall(Box box) {
    stonework(rect(box), flat(box, stone_));
    for (double x = box.x + 18; x < box.right() - 10; x += 26) window({x, box.y + 28}, 9);
    // Overhangs the walls by 6 at the sides and 2 at the top, so no gap shows between them.
    const Path roof = polygon({{box.x - 6, box.y + 2},
                               {box.x + 20, box.y - 48},
                               {box.right() - 20, box.y - 48},
                               {box.right() + 6, box.y + 2}});
    tiles(roof, flat(roof.bounds(), palette::roof));
  }

  // The courses are arcs 7 apart that sag by 3.5 in the middle, since a quadratic curve goes
  // halfway to its control point. They span the bounds, and the clip trims them to the roof.
  void tiles(const Path& roof, const Paint& paint) {
    const Box box = roof.bounds();
    piece(roof, paint);
    canvas_.clipped(roof, [&] {
      for (double y = box.y; y < box.bottom(); y += 7) {
        canvas_.stroke(Path().move({box.x, y}).quad({box.center().x, y + 7}, {box.right(), y}),
                       palette::ink.alpha(0.25), 1);
      }
    });
  }

 private:
  // The outline stays within the box: merlons rise to its top, and the gaps between them are 9
  // deep.
  static Path battlements(Box box) {
    const int merlons = std::max(3, static_cast<int>(box.w / 17));
    // A merlon takes 0.6 of a step and the last one has no gap after it, so the steps add up to
    // the exact width. A width of 92 gives 5 merlons and a step of 20; the last runs from 80 to
    // 92.
    const double step = box.w / (merlons - 0.4);
    Path path = Path().move(box.at(0, 1));
    for (int i = 0; i < merlons; ++i) {
      const double x = box.x + i * step;
      path.line({x, box.y + 9}).line({x, box.y}).line({x + step * 0.6, box.y}).line({x + step * 0.6, box.y + 9});
    }
    return path.line(box.at(1, 1)).close();
  }

  static constexpr Color stone_ = 0xe0d2b8;
  Canvas& canvas_;
  const Daylight& light_;
};

void hanging_banner(Canvas& canvas, Point top) {
  const Path cloth = svg("M-11 0H11V44L0 54L-11 44Z").moved(top);
  canvas.shape(cloth, lit(cloth.bounds(), palette::red), 1, palette::gold);
  canvas.fill(glyph("lion", cloth.bounds().inset(3)), palette::gold);
}

// The cloth is drawn on a square of 100 and stretched to the box, but its right side bellies out
// beyond it. The stripes bend much as that side does and are clipped to the cloth. The yard comes
// last, to cover the upper edge.
void sail(Canvas& canvas, Mason& mason, Box box) {
  const Path cloth = svg("M0 0H100C116 30 118 70 104 100Q56 84 6 100C20 70 18 30 0 0Z")
                         .stretched({box.w / 100, box.h / 100})
                         .moved(box.at(0, 0));
  mason.piece(cloth, mason.flat(cloth.bounds().part(0.2, 0, 1.3, 1), palette::plaster));
  canvas.clipped(cloth, [&] {
    for (const double u : {0.08, 0.44, 0.8}) {
      canvas.stroke(
          Path().move(box.at(u + 0.06, 0)).curve(box.at(u + 0.23, 0.3), box.at(u + 0.25, 0.7), box.at(u + 0.1, 1)),
          mason.flat(cloth.bounds(), palette::red), box.w * 0.17);
    }
  });
  canvas.inner_shadow(cloth, {14, {-6, -6}, palette::shade});
  canvas.stroke(segment(box.at(-0.08, 0), box.at(1.08, 0)), palette::dark_wood, 5);
}

}  // namespace

void pennant(Canvas& canvas, Point foot, double height, Color color) {
  const Point top = foot - Point{0, height};
  // The cloth is 100 long for a pole of 90, so a pole of 60 carries about 67. It hangs from the
  // top of the pole and is painted over it.
  const Path cloth =
      svg("M0 0C30-8 50 16 100 8C80 18 70 18 62 20C74 26 80 28 92 36C50 44 30 26 0 38Z").scaled(height / 90).moved(top);
  canvas.stroke(segment(foot, top), palette::ink, std::max(1.6, height * 0.03));
  canvas.shape(
      cloth,
      horizontal(cloth.bounds(), {{0, color}, {0.25, color.lighter(0.25)}, {0.55, color.darker(0.3)}, {1, color}}),
      0.6);
}

void castle_view(Canvas& canvas, Placement placement, const Daylight& light) {
  Mason mason(canvas, light);
  canvas.placed(placement, [&] {
    // A layer keeps the shadows and glows that are blended atop on the castle itself, off the
    // scenery behind.
    canvas.layer({}, [&] {
      mason.spire(92, -335, 44, -100);
      mason.spire(-78, -305, 40, -100);
      mason.spire(8, -410, 72, -100);
      mason.wall({-62, -288, 138, 190});
      for (const double x : {-30, 7, 44}) mason.window({x, -238}, 12);
      mason.hall({-186, -178, 140, 100});
      mason.hall({56, -164, 140, 90});
      mason.spire(-170, -232, 46, -60);
      mason.spire(182, -214, 48, -60);
      // What stands behind ends at a y of -60 or higher, well above the ground. This wall, the
      // gatehouse and its spires cover those open feet, so keep them in front when moving
      // anything.
      mason.wall({-236, -92, 472, 100});
      for (const double x : {-150, 150}) hanging_banner(canvas, {x, -70});
      mason.spire(-240, -128, 58, 14);
      mason.tower(240, -134, 60, 14);
      pennant(canvas, {240, -134}, 60, palette::red);
      mason.wall({-46, -128, 92, 138});
      // A vertical gradient uses only the top and height of its box, so the width of 1 has no
      // effect.
      mason.piece(svg("M-25 10V-42Q-25-66 0-72Q25-66 25-42V10Z"), vertical({0, -72, 1, 80}, 0xb85c20, lamplight));
      canvas.stroke(svg("M-15-62V-30M-5-69V-30M5-69V-30M15-62V-30M-22-52H22M-24-39H24"), palette::ink, 2);
      // The shafts begin 41 from the middle and so hide the ends of the gatehouse wall at 46.
      for (const double x : {-62, 62}) mason.spire(x, -138, 42, 12);
    });
  });
}

void building_site_view(Canvas& canvas, Placement placement, const Daylight& light) {
  Mason mason(canvas, light);
  // All beams are stroked in ink first and then in wood, 0.9 narrower on each side, so crossing
  // beams join without ink lines between them.
  const auto timber = [&](const Path& beams, double width) {
    canvas.stroke(beams, palette::ink, width + 1.8);
    canvas.stroke(beams, mason.sunny(palette::wood), width);
  };
  canvas.placed(placement, [&] {
    canvas.layer({}, [&] {
      mason.wall({-170, -96, 190, 96});
      hanging_banner(canvas, {-70, -72});
      mason.spire(-170, -170, 66, 4);
      const Path unfinished = svg("M10 4V-190H46V-174H76V-150H104V-120H120V-56H160V-36H196V4Z");
      mason.stonework(unfinished, mason.flat(unfinished.bounds(), palette::plaster));
      timber(svg("M2 6V-226M64 6V-214M128 6V-190M2-60L64-124M64-60L128 4M2-124L64-186M128-60L64-124"), 3.5);
      timber(svg("M-10-60H142M-10-124H142M-10-186H80"), 6);
      timber(svg("M100-124V-300M60-276L206-322M100-240L160-306"), 6);
      // The rope drops from near the end of the jib and splits into a sling that ends at -192, the
      // top of the block painted next. Move the three together.
      canvas.stroke(svg("M200-320V-210L186-192M200-210L214-192M62-276L96-130"), palette::ink, 1.4);
      mason.stonework(rect({183, -192, 34, 24}), mason.sunny(palette::stone));
    });
  });
}

void cottage_view(Canvas& canvas, Placement placement, const Daylight& light, Color roof) {
  Mason mason(canvas, light);
  canvas.placed(placement, [&] {
    // Painted before the roof, which hides everything below its ridge at -62 and leaves 8 units of
    // chimney in sight.
    mason.piece(rect({14, -70, 9, 20}), mason.shady(palette::stone));
    mason.piece(rect({-4, -32, 42, 32}), mix(palette::plaster, mason.shady(palette::plaster), 0.7));
    mason.piece(svg("M-38 0V-32L-21-58L-4-32V0Z"), mason.sunny(palette::plaster));
    canvas.stroke(svg("M-38-30H-4M-21-56V-30M-30-30V0M-12-30V0M17-30V0"), palette::dark_wood, 1.8);
    mason.piece(rect({-26, -18, 10, 18}), palette::dark_wood);
    for (const double x : {6, 27}) mason.window({x, -14}, 6);
    // One path holds both the long slope and the narrow edge of the roof that runs down the left
    // side of the gable.
    const Path slope = svg("M-43-27L-21-62H24L44-28H-3L-21-55L-39-27Z");
    mason.tiles(slope, mason.flat(slope.bounds(), roof));
  });
}

void ship_view(Canvas& canvas, Placement placement, const Daylight& light) {
  Mason mason(canvas, light);
  // Reaches 10 below the waterline at 0. It is painted after rigging, masts and sails, and hides
  // the foot of the main mast, which ends 7 below the rail.
  const Path hull = svg("M-146-104H-84L-78-66Q0-48 78-66L84-92H146C134-50 122-6 84 10H-96C-128-10-138-56-146-104Z");
  canvas.placed(placement, [&] {
    canvas.stroke(svg("M0-290L-138-104M0-290L196-122M0-290L-50-60M0-290L-30-58"), palette::ink.alpha(0.75), 1.3);
    canvas.stroke(svg("M0-50V-300M-108-100V-216M130-88L198-122"), palette::dark_wood, 6);
    pennant(canvas, {0, -298}, 46, palette::gold);
    sail(canvas, mason, {-142, -204, 64, 78});
    sail(canvas, mason, {-76, -266, 156, 168});
    mason.piece(hull, vertical(hull.bounds(), mason.sunny(palette::wood), mason.shady(palette::dark_wood)));
    canvas.clipped(hull, [&] {
      for (double y = -104; y < 10; y += 12)
        canvas.stroke(svg("M-150-12Q0 30 150-12").moved({0, y}), palette::ink.alpha(0.45), 1.3);
      canvas.stroke(svg("M-150-98H-84M84-86H150M-150-52Q0-10 150-52"), mason.sunny(palette::gold), 3.5);
    });
    for (int i = -2; i <= 2; ++i) {
      // The square term follows the curve of the rail, keeping each shield about 5 below it: -52
      // in the middle and -57.2 at the outer ones.
      const Point at{i * 29.0, -52 - i * i * 1.3};
      // For a negative odd `i` the remainder is -1, so the test compares with 0 and the colours
      // alternate on both sides.
      mason.piece(circle(at, 11), mason.flat(Box::around(at, 30, 30), i % 2 == 0 ? palette::red : palette::blue));
      canvas.fill(circle(at, 3), palette::trim);
    }
    for (const double x : {-122, -102}) mason.window({x, -74}, 8);
  });
}

}  // namespace brisolt::art
