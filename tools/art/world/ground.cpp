/*
 * Paints the ground of one map tile: patches of tone, water with its beach, scattered grass, and
 * small details such as flowers, reeds and drifts. A Wetness function gives a number for each
 * place, and fixed thresholds turn it into land, beach or water; lake and pond build such
 * functions, and paint_ground also accepts an empty one for dry land. Tiles overlap at their
 * edges, so each layer is weighted by the cell's share of the place. Whatever must match a
 * neighbour uses noise that repeats in every cell, while the rest uses the plot's own seed and
 * fades out.
 */
#include "art/world/ground.h"

namespace brisolt::art::world {
namespace {

using iso::Vec3;

// Wetness from here up is water, from kBeach up to here is beach, and below that is land. Noise
// moves the drawn edges slightly.
constexpr double kShore = 0.5;
constexpr double kBeach = 0.39;

struct Tones {
  Color light, dark;
  Color beach, shallow, deep;
};

const Tones& tones_of(Climate climate) {
  static constexpr Tones temperate{{0xd6e66a, 0.2}, {0x2c6a34, 0.17}, 0xdcc88c, 0x72cdc4, 0x2f84b8};
  static constexpr Tones desert{{0xfff2c4, 0.24}, {0xb87a3a, 0.15}, 0x7fb048, 0x6fdcc8, 0x2a9cc0};
  static constexpr Tones snow{{0xffffff, 0.5}, {0x7a9cd0, 0.15}, 0xffffff, 0xcdeaf6, 0x8ec4e6};
  return climate == Climate::desert ? desert : climate == Climate::snow ? snow : temperate;
}

Vec3 ground_at(const Plot& plot, Point pixel) { return iso::on_ground((pixel - plot.view.origin) / plot.view.scale); }

/// 1 inside the cell and 0 outside, changing over a band so that neighbours' shares always add up to 1.
double share_of(Vec3 at, double band) {
  // On an edge each of two tiles gets 0.5, and at a corner each of four gets 0.25. The sums hold
  // because smoothstep is symmetric about its middle, which lies exactly on the edge.
  const auto along = [&](double distance) {
    return 1 - smoothstep(half_cell - band, half_cell + band, std::abs(distance));
  };
  return along(to_cell(at).x) * along(to_cell(at).y);
}

/// From -0.5 to 0.5, and the same in every cell.
double shared_noise(Vec3 at, int period, int seed) {
  // The cell runs from -1 to 1, so after the shift and the scaling it spans exactly one period,
  // for example 40 to 80 for a period of 40. Opposite edges therefore read the same noise. The
  // shift by 3 also keeps the coordinates positive in the band just outside the cell.
  const Vec3 in_cell = to_cell(at) * (1 / half_cell);
  return noise(Point{in_cell.x + 3, in_cell.y + 3} * (period / 2.0), {.octaves = 2, .seed = seed, .period = period}) -
         0.5;
}

// The patches use a seed of the plot's own and do not match those next door, hence the wide band
// of 13 in which they fade into each other. Towards water they are gone by the time the beach
// begins.
void mottle(Plot& plot, const Tones& tones, const Wetness& wetness) {
  const int seed = plot.seed();
  plot.canvas.shade(rect(Box::around(plot.view.origin, 720, 420)), [&](Point pixel) {
    const Vec3 at = ground_at(plot, pixel);
    const double share = share_of(at, 13) * (wetness ? 1 - smoothstep(0.3, kBeach, wetness(at)) : 1);
    if (share == 0) return Color{};
    // Fine upright noise frays the patches' edges like blades of grass.
    const double level = noise({pixel.x / 110, pixel.y / 52}, {.octaves = 3, .seed = seed}) - 0.5 +
                         0.13 * (noise({pixel.x / 3, pixel.y / 7}, {.seed = seed}) - 0.5);
    // Two steps give each patch a paler rim round a full core: a level of 0.1 has strength 0.5,
    // and 0.25 has strength 1. Below 0.02 the ground stays bare, which parts light patches from
    // dark ones.
    const double strength =
        0.5 * smoothstep(0.02, 0.07, std::abs(level)) + 0.5 * smoothstep(0.13, 0.2, std::abs(level));
    return (level > 0 ? tones.light : tones.dark).alpha(share * strength);
  });
}

void strew(Plot& plot, Climate climate, const Wetness& wetness) {
  const Tones& tones = tones_of(climate);
  for (int i = 0; i < 420; ++i) {
    const Vec3 foot = plot.anywhere();
    // Runs after the water is painted, so this test keeps grass off the beach and the lake. An
    // empty wetness means dry land and must not be called.
    if (wetness && wetness(foot) > kBeach - 0.06) continue;
    const Point at = plot.view.to_canvas(foot);
    const Color color = (i % 2 == 0 ? tones.light : tones.dark).alpha(i % 2 == 0 ? 1.3 : 1.7);
    if (climate != Climate::temperate) {
      if (i % 3 == 0) plot.canvas.fill(ellipse(at, plot.random.between(1.2, 3.4), 1.1), color);
    } else if (i % 21 == 0) {
      tuft(plot, foot, plot.random.between(7, 11), {0x5c9638, 0.9});
    } else {
      tuft(plot, foot, plot.random.between(3, 5.5), color);
    }
  }
}

// Works outwards from land to deep water. Grit moves the beach's outer edge by up to 0.02 and the
// blend adds 0.012, so places below 0.36 can be left transparent. Foam lies along the shore, and a
// fainter wave line follows at about 0.575, broken up where the swell is low.
Color water_color(const Tones& tones, const Wetness& wetness, Vec3 at) {
  const double wet = wetness(at);
  if (wet < kBeach - 0.03) return {};
  const double grit = shared_noise(at, 40, 1);
  const Color beach = tones.beach.darker(0.22 * smoothstep(kShore - 0.05, kShore, wet) + 0.08 * (grit + 0.5));
  if (wet < kShore - 0.01) return beach.alpha(smoothstep(-0.012, 0.012, wet - kBeach + 0.04 * grit));
  const double swell = shared_noise(at, 7, 2);
  Color water = mix(tones.shallow, tones.deep, smoothstep(kShore - 0.04, 0.93, wet + 0.06 * swell));
  water = water.lighter(0.045 * (1 - smoothstep(0, 0.06, std::abs(swell))));
  const double foam = 1 - smoothstep(0.008, 0.022, wet - kShore + 0.02 * grit);
  const double wave = 1 - smoothstep(0.002, 0.012, std::abs(wet - kShore - 0.075 - 0.05 * swell));
  water = mix(water, palette::white, 0.8 * foam + 0.35 * wave * smoothstep(-0.15, 0.1, swell));
  // The blend starts at 0.494, above the 0.49 at which the plain beach returns, so no seam shows
  // between the two branches.
  return mix(beach, water, smoothstep(kShore - 0.006, kShore, wet));
}

void flood(Plot& plot, const Tones& tones, const Wetness& wetness) {
  plot.canvas.shade(rect(plot.canvas.box()), [&](Point pixel) {
    const Vec3 at = ground_at(plot, pixel);
    const double share = share_of(at, 4);
    if (share == 0) return Color{};
    // Where two tiles overlap, their opacities make up the whole between them.
    Color color = water_color(tones, wetness, at);
    // Opacities laid over each other multiply what they let through, so the share goes into the
    // exponent. Opaque water with a share of 0.5 gets about 0.955 in each tile, and the two
    // together give 0.998. A full 1 would not work: zero to any positive power stays zero, and the
    // tile would be solid right up to its rim.
    color.a = 1 - std::pow(1 - 0.998 * color.a, share);
    return color;
  });
  for (int i = 0; i < 16; ++i) {
    const Vec3 place = plot.anywhere(0.92);
    // Keeps ripples clear of the foam and the wave line. The 16 counts attempts, so small waters
    // get fewer.
    if (wetness(place) < 0.68) continue;
    const Point at = plot.view.to_canvas(place);
    const double half = plot.random.between(7, 15);
    Path ripple;
    ripple.move(at - Point{half, 0})
        .quad(at + Point{-half / 2, 3}, at - Point{0, 2})
        .quad(at + Point{half / 2, 3}, at + Point{half, 0});
    plot.canvas.stroke(ripple, Color{0xdff6ff, plot.random.between(0.25, 0.6)}, 1.6);
  }
}

}  // namespace

void paint_ground(Plot& plot, Climate climate, const Wetness& wetness) {
  // The order matters: water covers the patches, and the grass comes last.
  mottle(plot, tones_of(climate), wetness);
  if (wetness) flood(plot, tones_of(climate), wetness);
  strew(plot, climate, wetness);
}

Wetness lake(unsigned wet_corners, int seed) {
  return [=](Vec3 at) {
    const auto corner = [&](WetCorner which) { return (wet_corners & which) != 0 ? 1.0 : 0.0; };
    const auto across = [](double distance) {
      return mix(smoothstep(-half_cell, half_cell, distance), std::clamp(distance / half_cell / 2 + 0.5, 0.0, 1.0),
                 0.6);
    };
    const double u = across(to_cell(at).x), v = across(to_cell(at).y);
    const double level =
        mix(mix(corner(wet_top), corner(wet_right), u), mix(corner(wet_left), corner(wet_bottom), u), v);
    // The factor is 1 in the middle of the cell and 0 on its edges, so this unshared noise cannot
    // disturb the join. u and v stay within 0 and 1, which the fractional power needs.
    const double own = std::pow(16 * u * (1 - u) * v * (1 - v), 1.5) *
                       (noise(Point{at.x, at.y} / 70, {.octaves = 2, .seed = seed}) - 0.5);
    // Along an edge the level depends only on that edge's two corners, which is why agreeing
    // neighbours meet. The factor 4 * level * (1 - level) is 0 at levels 0 and 1, so noise bends
    // the shore but never makes holes in full water or puddles on dry land.
    return level + 4 * level * (1 - level) * (0.17 * shared_noise(at, 3, 3) + 0.5 * own);
  };
}

Wetness pond(Vec3 center, double radius, int seed) {
  return [=](Vec3 at) {
    const double ragged = 0.5 * (noise(Point{at.x, at.y} / 48, {.octaves = 2, .seed = seed}) - 0.5);
    // The shore lies at the radius on average and strays between 0.75 and 1.25 of it. Nothing is
    // matched at the cell's edges, so a pond must fit inside with its beach, which can reach about
    // 1.53 radii.
    return kShore + 0.5 * (1 - (at - center).length() / radius + ragged);
  };
}

void stain(Plot& plot, Vec3 center, double radius, Color color) {
  const int seed = plot.seed();
  // Noise can push the stain out to about 1.53 radii, so the shaded ellipse has to be larger or it
  // would cut the ragged edge.
  const double reach = 3.8 * radius * plot.view.scale;
  plot.canvas.shade(ellipse(Box::around(plot.view.to_canvas(center), reach, reach / 2)), [&](Point pixel) {
    const Vec3 at = ground_at(plot, pixel);
    const double fray = noise({pixel.x / 3, pixel.y / 5}, {.seed = seed}) - 0.5;
    const double inside = 0.9 - (at - center).length() / radius +
                          0.9 * (noise(Point{at.x, at.y} / (0.55 * radius), {.octaves = 3, .seed = seed}) - 0.5);
    return color.darker(0.04 * fray + 0.02).alpha(smoothstep(-0.08, 0.22, inside + 0.2 * fray));
  });
}

void snow_patches(Plot& plot) {
  stain(plot, plot.anywhere(0.15), 82, {0xf4f9ff, 0.95});
  // Each patch gets its own sector of one radian, so the six spread round the middle instead of
  // clumping.
  for (int i = 0; i < 6; ++i)
    stain(plot, iso::around(i + plot.random.unit(), 78), plot.random.between(14, 28), {0xf4f9ff, 0.9});
}

void tuft(Plot& plot, Vec3 foot, double height, Color color) {
  const Point at = plot.view.to_canvas(foot);
  // Above a height of 6 a tuft has five blades, a shadow and a gradient; smaller ones have three
  // flat blades, which suits the hundreds that strew() scatters.
  const int side_blades = height > 6 ? 2 : 1;
  const double tall = height * plot.view.scale, width = 1 + 0.04 * tall;
  if (height > 6) plot.canvas.spot(Box::around(at + Point{3, 0}, 1.6 * tall, 0.5 * tall), {0x1c4428, 0.3});
  for (int blade = -side_blades; blade <= side_blades; ++blade) {
    const Point root = at + Point{1.8 * blade, 0};
    const Point tip = root + Point{0.2 * tall * (blade + plot.random.spread(0.9)),
                                   -tall * (plot.random.between(0.8, 1.1) - 0.14 * std::abs(blade))};
    const Point bend{root.x, mix(root.y, tip.y, 0.6)};
    Path shape;
    shape.move(root - Point{width, 0})
        .quad(bend - Point{width, 0}, tip)
        .quad(bend + Point{width, 0}, root + Point{width, 0})
        .close();
    plot.canvas.fill(shape, height > 6 ? linear(root, tip, color.darker(0.25), color.lighter(0.28)) : Paint{color});
  }
}

void flowers(Plot& plot, Vec3 center, double radius, int count, Color petals) {
  for (int i = 0; i < count; ++i) {
    const Point foot = plot.view.to_canvas(plot.near(center, radius));
    const Point head = foot + Point{plot.random.spread(2), -plot.random.between(4, 9)};
    const double size = plot.random.between(2.8, 4.2);
    plot.canvas.stroke(segment(foot, head), Color{0x3c7a30, 0.8}, 1.2);
    plot.canvas.fill(ellipse(head + Point{0.6, 1}, size, 0.8 * size), petals.darker(0.45));
    plot.canvas.fill(ellipse(head, size, 0.75 * size), petals.lighter(plot.random.between(0, 0.25)));
    plot.canvas.fill(circle(head, 0.3 * size), palette::gold);
  }
}

void reeds(Plot& plot, Vec3 center, int count) {
  for (int i = 0; i < count; ++i) {
    const Vec3 foot = plot.near(center, 11);
    tuft(plot, foot, plot.random.between(12, 18), 0x5a9440);
    const Point root = plot.view.to_canvas(foot),
                tip = root + Point{plot.random.spread(6), -plot.random.between(26, 36)};
    plot.canvas.stroke(segment(root, tip), 0x4a7a30, 1.2);
    plot.canvas.stroke(segment(mix(root, tip, 0.72), mix(root, tip, 0.92)), 0x6a3e20, 3.4);
  }
}

void lilies(Plot& plot, Vec3 center, double radius, int count) {
  for (int i = 0; i < count; ++i) {
    const Point at = plot.view.to_canvas(plot.near(center, radius));
    const double size = plot.random.between(7, 12), notch = plot.random.between(0, tau);
    Path pad;
    // The arc covers 5.6 of the 6.28 radians, and starting from the centre turns the rest into the
    // notch of the leaf.
    pad.move(at).arc(at, {size, size / 2}, notch, notch + 5.6).close();
    plot.canvas.shape(pad, lit(pad.bounds(), 0x62ac48), 1, 0x24603c);
    if (i % 4 == 0) plot.canvas.shape(star(at - Point{0, 4}, 7, 5.5, 3), 0xffdcec, 0.7, 0xb8608a);
  }
}

void drift(Plot& plot, Vec3 center, double length, Color shade) {
  const Point at = plot.view.to_canvas(center);
  const Point from = at + Point{-length, 0.2 * length}, to = at + Point{length, -0.12 * length};
  Path crest;
  crest.move(from).curve(at + Point{-0.2 * length, 0.1 * length}, at + Point{0, -0.45 * length}, to);
  // Both sides start as copies of the crest, so they meet exactly along it. The length is in
  // canvas units and counts to each side, making the ridge twice as wide.
  Path lee = crest, windward = crest;
  lee.quad(at + Point{0.5 * length, 0.5 * length}, from).close();
  windward.quad(at + Point{-0.2 * length, -0.7 * length}, from).close();
  plot.canvas.soft(windward, {0xfffcec, 0.3}, 7);
  plot.canvas.fill(
      lee, linear(at - Point{0, 0.16 * length}, at + Point{0.07 * length, 0.25 * length}, shade, shade.alpha(0)));
  plot.canvas.stroke(crest,
                     horizontal(crest.bounds(), {{0, {0xfffcec, 0}}, {0.5, {0xfffcec, 0.7}}, {1, {0xfffcec, 0}}}), 1.8);
}

}  // namespace brisolt::art::world
