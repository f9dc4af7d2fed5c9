/*
 * Paints pieces of landscape out of gradients, noise and many small random shapes. Later shapes
 * cover earlier ones, so the order of the loops decides what overlaps what. Irregular shapes come
 * from a local `Random` seeded by an argument or by the position or size of the input, so a
 * repeated call draws the same shapes, and adding or moving one draw of a number changes those
 * after it. `jagged` and `between` give rocks and ridges their broken outlines.
 */
#include "art/kit/scenery.h"

#include <algorithm>

#include "art/kit/effects.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

/// A broken line between two points, by displacing midpoints.
std::vector<Point> jagged(Point from, Point to, double roughness, Random& random) {
  // Five rounds of halving turn 2 points into 33. The sideways shift is a share of the current
  // segment, so it shrinks along with the segments, and both ends stay exact.
  std::vector<Point> points{from, to};
  for (int level = 0; level < 5; ++level) {
    std::vector<Point> finer{from};
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Point along = points[i] - points[i - 1];
      finer.push_back(points[i - 1] + along * random.between(0.4, 0.6) +
                      Point{-along.y, along.x} * random.spread(roughness));
      finer.push_back(points[i]);
    }
    points = std::move(finer);
  }
  return points;
}

/// The figure between two broken lines that start at the same point.
Path between(std::vector<Point> first, const std::vector<Point>& second) {
  first.insert(first.end(), second.rbegin(), second.rend());
  return polygon(first);
}

/// Gullies that run down from points of a ridge, leaning to one side.
Path gullies(const std::vector<Point>& ridge, double length, double lean, Random& random) {
  Path all;
  for (std::size_t i = 3; i < ridge.size(); i += 2 + random.below(3)) {
    const Point end = ridge[i] + Point{lean * random.between(0.3, 0.8), 1} * (length * random.between(0.4, 1));
    // The two sides start apart and meet at `end`, which makes a wedge that narrows downhill.
    all.add(between(jagged(ridge[i], end, 0.14, random),
                    jagged(ridge[i] + Point{length * 0.09, length * 0.1}, end, 0.14, random)));
  }
  return all;
}

}  // namespace

void sky(Canvas& canvas, Box box, Point sun, const Daylight& light) {
  canvas.fill(rect(box), vertical(box, {{0, light.zenith}, {0.5, light.sky}, {0.88, light.horizon}}));
  canvas.spot(Box::around(sun, box.h * 2, box.h * 1.3), light.horizon.alpha(0.8));
  canvas.shade(rect(box), [&](Point at) {
    // Dividing x by 420 and y by 64 draws the noise out into flat streaks, tilted a little. A
    // density up to 0.52 leaves the sky clear.
    const double density = noise({at.x / 420, (at.y + at.x * 0.1) / 64}, {.octaves = 4});
    return mix(light.sun, light.sky, (at - sun).length() / box.w * 0.6).alpha(0.5 * smoothstep(0.52, 0.85, density));
  });
  rays(canvas, sun, box.h, light.sun.alpha(0.11), 22);
  glow(canvas, sun, box.h * 0.24, light.sun);
  canvas.soft(circle(sun, box.h * 0.042), 0xfffdf0, 4);
}

void cloud(Canvas& canvas, Box box, const Daylight& light, int seed) {
  constexpr int billows = 46;
  const Color lit_side = light.sun.lighter(0.35);
  const Color underside = mix(light.shade, light.haze, 0.55);
  Random random(seed);
  // Grouped so that opacity and blur act on the heap as a whole and the erase at the end spares
  // the sky behind.
  canvas.layer({.opacity = 0.92, .blur = 2}, [&] {
    for (int i = 0; i < billows; ++i) {
      const double lowness = 1.0 * i / billows;
      const double across = 0.45 + random.spread(0.08 + 0.42 * lowness * lowness + 0.1 * lowness);
      const double radius = box.h * random.between(0.14, 0.3) * (1.15 - 1.3 * std::abs(across - 0.45));
      const Box billow = Box::around(box.at(across, 0.3 + 0.55 * lowness), radius * mix(2.2, 4.4, lowness), radius * 2);
      canvas.fill(ellipse(billow),
                  linear(billow.at(0.3, 0), billow.at(0.6, 0.9), mix(lit_side, underside, lowness * 0.4),
                         mix(lit_side, underside, 0.45 + lowness * 0.5)));
    }
    // Erases nothing down to 0.7 of the height and then more and more, which flattens the
    // underside.
    canvas.fill(vertical(box, {{0.7, {0, 0}}, {1, palette::black}}), Blend::erase);
  });
}

void mountain(Canvas& canvas, Box box, const Daylight& light, double distance, int seed) {
  Random random(seed);
  const auto far = [&](Color color) { return mix(color, light.haze, distance * 0.75); };
  const Point peak = box.at(random.between(0.42, 0.58), 0);
  // Left, right and spine share the peak: the first two bound the silhouette, and the spine
  // divides its sunny side from its shady one.
  const auto left = jagged(peak, box.at(0, 1), 0.11, random);
  const auto right = jagged(peak, box.at(1, 1), 0.11, random);
  const auto spine = jagged(peak, box.at(random.between(0.4, 0.6), 1), 0.24, random);
  const Path shadows = gullies(left, box.h * 0.45, 0.5, random);
  const Path lights = gullies(right, box.h * 0.3, -0.3, random);
  // Paints the whole relief in two colours. It runs once for rock and again inside the snow
  // outline, so ridges and gullies line up across the snow line. Its first fill has no path and
  // relies on the caller's clip.
  const auto faces = [&](Color sunny, Color shady) {
    canvas.fill(far(sunny));
    canvas.fill(shadows, far(shady).alpha(0.55));
    canvas.fill(between(spine, right).add(polygon({peak, box.at(1.2, 0), right.back()})), far(shady));
    canvas.clipped(between(spine, right), [&] { canvas.fill(lights, far(sunny).alpha(0.2)); });
  };
  Path snow = Path().move(box.at(0, -0.1));
  // The snow line wavers between 0.14 and 0.54 of the height; a noise of 0.5 puts it at 0.34.
  for (double u = 0; u <= 1; u += 0.008) snow.line(box.at(u, 0.14 + 0.4 * noise({u * 22, seed * 3.5}, {.octaves = 3})));
  canvas.clipped(between(left, right), [&] {
    faces(mix(light.sun, light.shade, 0.5), light.shade);
    canvas.clipped(snow.line(box.at(1, -0.1)),
                   [&] { faces(light.sun.lighter(0.55), mix(light.shade, 0xd0dcff, 0.48)); });
    canvas.fill(vertical(box, {{0.35, light.haze.alpha(0)}, {1, light.haze}}));
  });
}

void hill(Canvas& canvas, const std::vector<Point>& crest, double bottom, Color lit_color, Color shaded_color) {
  const Path ground = spline(crest).line({crest.back().x, bottom}).line({crest.front().x, bottom}).close();
  const Box box = ground.bounds();
  canvas.fill(ground, vertical(box, lit_color, shaded_color));
  // The clip hides the upper half of the stroke and leaves a bright rim on the ground side.
  canvas.clipped(ground,
                 [&] { canvas.stroke(spline(crest), lit_color.lighter(lit_color.luminance() * 0.5).alpha(0.6), 9); });
  canvas.grain(ground, 0.04, {90, 14});
  canvas.grain(ground, 0.025, {3, 5});
}

void crag(Canvas& canvas, const std::vector<Point>& outline, const Daylight& light) {
  const Box box = polygon(outline).bounds();
  const Color sunny = mix(light.sun, 0x8a7060, 0.6);
  const Color shady = mix(light.shade, 0x302428, 0.45);
  Random random(outline.size());
  Path shape;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (const Point point : jagged(outline[i], outline[(i + 1) % outline.size()], 0.07, random)) shape.line(point);
  }
  canvas.shape(shape.close(), shady, 1.2, shady.darker(0.4));
  canvas.clipped(shape, [&] {
    // Rows are 34 apart but slabs are 90 to 150 high, so lower rows cover the feet of those above.
    // Starting outside the box lets slabs run in over its edges.
    for (double y = box.y - 20; y < box.bottom(); y += 34) {
      for (double x = box.x - 30; x < box.right(); x += random.between(26, 60)) {
        const Box slab{x, y + random.spread(22), random.between(44, 84), random.between(90, 150)};
        const double turned = std::clamp((x - box.x) / box.w * 0.85 + random.spread(0.14), 0.0, 1.0);
        const Point top = slab.at(random.between(0.35, 0.6), 0.12);
        const Path whole =
            polygon({slab.at(0, 1), slab.at(0.1, 0.14), slab.at(0.45, 0), slab.at(0.9, 0.1), slab.at(1.1, 1)});
        canvas.shape(whole, vertical(slab, mix(sunny, shady, turned), shady), 0.8, shady.darker(0.4).alpha(0.6));
        canvas.fill(polygon({top, slab.at(0.9, 0.1), slab.at(1.1, 1), slab.at(0.6, 1)}), shady.darker(0.2).alpha(0.6));
        canvas.fill(polygon({slab.at(0.1, 0.14), slab.at(0.45, 0), slab.at(0.9, 0.1), top + Point{0, 5}}),
                    mix(random.chance(0.5) ? palette::grass : light.sun, shady, 0.25 + turned * 0.5));
      }
    }
  });
  canvas.grain(shape, 0.045, {5, 12});
}

void grass(Canvas& canvas, Point from, Point to, double height, Color color) {
  // Seeding by place keeps the blades the same from call to call. `abs` is needed because
  // converting a negative double to an unsigned type is undefined.
  Random random(static_cast<std::uint64_t>(std::abs(from.x + from.y * 7)));
  for (int i = 0; i < (to - from).length() * 7 / height; ++i) {
    const Point root = mix(from, to, random.unit()) + Point{0, random.between(0, height)};
    const double tall = height * random.between(0.5, 1.2) * (0.4 + noise(root / 60));
    const Point tip = root + Point{random.spread(0.45), -1} * tall;
    const Point bend = root - Point{0, tall * 0.6};
    const Point half{tall * 0.06, 0};
    // The colour is transparent at the root, so the blade seems to grow out of the ground.
    canvas.fill(Path().move(root - half).quad(bend - half, tip).quad(bend + half, root + half),
                linear(root, tip, color.alpha(0), color.lighter(random.between(0, 0.14))));
  }
}

void pine(Canvas& canvas, Point foot, double height, Color color, Color sun) {
  const int tiers = height > 500 ? 18 : height > 200 ? 11 : height > 70 ? 6 : 4;
  const int teeth = height > 200 ? 9 : 4;
  Random random(static_cast<std::uint64_t>(std::abs(foot.x * 31 + foot.y)));
  canvas.fill(rect(Box::around(foot - Point{0, height * 0.1}, height * 0.04, height * 0.2)), color.darker(0.55));
  for (int tier = 0; tier < tiers; ++tier) {
    const double up = 1.0 * tier / tiers;
    const double half = height * 0.24 * (1 - up * 0.92) * random.between(0.88, 1.1);
    // A tier is nearly twice as tall as the step to the next (1.6 against 0.82 of the height, over
    // `tiers`), so the boughs overlap.
    const double drop = height * 1.6 / tiers;
    const Point hem = foot - Point{0, height * (0.1 + up * 0.82)};
    const Point tip = hem - Point{0, drop};
    Path bough = Path().move(tip).quad(hem + Point{half * 0.3, -drop * 0.35}, hem + Point{half, 0});
    // Runs along the hem from right to left. Odd points are lifted into notches and even ones hang
    // as tips; the last, with `across` at -1, lands on the left end.
    for (int i = 1; i <= 2 * teeth; ++i) {
      const double across = 1 - 1.0 * i / teeth;
      bough.line(hem +
                 Point{half * across, drop * (0.16 * (1 - across * across) - i % 2 * random.between(0.08, 0.22))});
    }
    bough.quad(hem + Point{-half * 0.3, -drop * 0.35}, tip);
    canvas.fill(bough.moved({0, drop * 0.07}), color.darker(0.5));
    canvas.fill(bough, horizontal(bough.bounds(), {{0, mix(color, sun, 0.42)}, {0.45, color}, {1, color.darker(0.4)}}));
  }
}

void oak(Canvas& canvas, Point foot, double height, Color color, Color sun) {
  const int clumps = height > 120 ? 160 : 34;
  Random random(static_cast<std::uint64_t>(std::abs(foot.x * 31 + foot.y)));
  const Point heart = foot - Point{0, height * 0.58};
  canvas.stroke(segment(foot, heart), mix(palette::dark_wood, color.darker(0.5), 0.5), height * 0.08);
  for (int i = 0; i < clumps; ++i) {
    const double nearness = 1.0 * i / clumps;
    // Turning by 2.4 radians, close to the golden angle, with a square root for the radius spreads
    // the clumps evenly. They run from the rim inwards, so the middle ones end up on top.
    const Point offset = polar(i * 2.4, 0.33 * std::sqrt(1 - nearness)) - Point{0.06, 0.08} * nearness;
    const double sunward = 0.15 * nearness - (offset.x + offset.y) * 1.1 + random.spread(0.12);
    const Color tone = sunward > 0 ? mix(color, sun, sunward * 0.8) : color.darker(-sunward);
    // Dividing by the root of the count keeps the total leaf area about the same for 34 clumps as
    // for 160.
    const Box clump =
        Box::around(heart + offset * height, height, height * 0.85).scaled(random.between(1, 1.6) / std::sqrt(clumps));
    canvas.fill(ellipse(clump), lit(clump, tone, 0.16));
  }
}

void woods(Canvas& canvas, Point from, Point to, const Woods& style) {
  Random random(static_cast<std::uint64_t>(std::abs(from.x + from.y * 7)));
  std::vector<Point> feet;
  feet.reserve(static_cast<std::size_t>(std::max(style.trees, 0)));
  for (int i = 0; i < style.trees; ++i) {
    // One tree per equal slice of the line, at a random place inside it, which avoids long gaps
    // and crowds.
    feet.push_back(mix(from, to, (i + random.unit()) / style.trees) + Point{0, random.between(0, style.depth)});
  }
  // Lower feet stand nearer, so they are painted last.
  std::ranges::sort(feet, {}, &Point::y);
  for (const Point foot : feet) {
    const Color color = style.color.darker(random.between(0, 0.18));
    const double height = style.height * random.between(0.7, 1.15);
    random.chance(style.oaks) ? oak(canvas, foot, height * 0.8, mix(color, style.sun, 0.12), style.sun)
                              : pine(canvas, foot, height, color, style.sun);
  }
}

void lake(Canvas& canvas, Box box, Color deep) {
  canvas.shade(rect(box), [&](Point at) {
    const double below = at.y - box.y;
    const double nearness = below / box.h;
    // Ripples get wider towards the viewer. Subtracting 0.5 centres them on zero, so they shift
    // the reflection both ways.
    const double ripple = noise({at.x / (50 + 90 * nearness), std::pow(below + 1, 0.8) / 1.5}, {.octaves = 2}) - 0.5;
    const int x = std::clamp(static_cast<int>(at.x + ripple * (8 + 60 * nearness)), 0, canvas.width() - 1);
    // Samples rows above the water, which this call does not paint over: without ripple, 40 below
    // the shore reads 50 above it. The box must start at row 1 or lower, or the clamp range is
    // empty.
    const int y = std::clamp(static_cast<int>(box.y - below * 1.25 + ripple * 14), 0, static_cast<int>(box.y) - 1);
    return mix(canvas.pixel(x, y), deep, 0.25 + 0.55 * nearness)
        .lighter(0.3 * smoothstep(0.2, 0.45, ripple) * (1 - nearness));
  });
}

void waves(Canvas& canvas, Box box, double size, Color color, int seed) {
  Random random(seed);
  Point crest{box.x - random.between(1, 4) * size, box.y};
  Path surface = Path().move(crest);
  while (crest.x < box.right()) {
    const Point next{crest.x + size * random.between(3, 5.5), box.y + random.spread(size * 0.3)};
    // The curve dips into a trough and rises to just short of the next crest; the quad then hooks
    // over the lip to reach it.
    surface.curve(crest + Point{size * 0.3, size * 0.9}, next + Point{-size * 1.7, size * 0.7},
                  next - Point{size * 0.7, -size * 0.15});
    surface.quad(next - Point{size * 0.3, size * 0.1}, next);
    crest = next;
  }
  // Closes a copy, because the strokes below need the open line.
  const Path water = Path(surface).line(box.at(1, 1)).line(box.at(0, 1)).close();
  canvas.fill(water, vertical({0, box.y, 1, size * 2.2}, color.lighter(0.22), color.darker(0.3)));
  canvas.clipped(water, [&] {
    for (const double v : {0.35, 0.7})
      canvas.stroke(surface.moved(Point{-v, v} * size), color.lighter(0.6).alpha(0.16), size * 0.05);
  });
  // The foam fades out within 0.65 of a size below the top, so it shows on the crests and not in
  // the troughs.
  canvas.stroke(surface, vertical({0, box.y, 1, size * 0.65}, {0xf4fcfc, 0.9}, {0xf4fcfc, 0}), size * 0.11);
}

void mist(Canvas& canvas, Box box, Color color, int seed, double faintest) {
  canvas.shade(rect(box), [&](Point at) {
    const Point off = at - box.center();
    // 1 in the middle and 0 on the ellipse that touches the box, so the corners stay clear.
    const double body = 1 - smoothstep(0.1, 1, std::hypot(2 * off.x / box.w, 2 * off.y / box.h));
    const double share =
        body * smoothstep(0.2, 0.8, noise({at.x / box.h * 1.6, at.y / box.h * 5}, {.octaves = 4, .seed = seed}));
    return color.alpha(share * color.a < faintest ? 0 : share);
  });
}

void birds(Canvas& canvas, Box box, int count, Color color) {
  Random random(count);
  const Path bird = svg("M-12-3Q-5-7 0 0Q5-8 12-5Q5-4 0 3Q-5-4-12-3Z");
  for (int i = 0; i < count; ++i) {
    // Turned and scaled while still at the origin; after the move, both would swing the bird away
    // from its place.
    const Path turned = bird.rotated(random.spread(0.4));
    const Path sized = turned.scaled(random.between(0.7, 1.4));
    canvas.fill(sized.moved(random.in(box)), color);
  }
}

}  // namespace brisolt::art
