/*
 * Builds mountains from flat triangular facets. For each peak, massif() raises a main summit and
 * three lesser crags; summit() lays out rings of points and joins them, and rock_face() picks the
 * material of each triangle. One generator, seeded from the plan, is passed by reference through
 * all of them, so adding or reordering a draw changes everything built after it.
 */
#include "art/world/massif.h"

#include "art/kit/random.h"

namespace brisolt::art::world {
namespace {

using namespace iso;

constexpr int kSpurs = 6;
// Four columns to a spur: one on the ridge, one in the valley and two on the flanks.
constexpr int kColumns = 4 * kSpurs;
constexpr int kRings = 8;

Material rock_face(const Massif& plan, Vec3 a, Vec3 b, Vec3 c, Random& random) {
  Vec3 normal = (b - a).cross(c - a).unit();
  // Turned to point upwards whichever way the corners wind, so that normal.z below measures how
  // flat the facet lies, from 0 to 1.
  if (normal.z < 0) normal = normal * -1;
  const double height = (a.z + b.z + c.z) / 3;
  // The side away from the sun is painted cooler and deeper than light alone would make it.
  const double averted = smoothstep(-0.35, 0.5, normal.x - normal.y);
  // Flat facets hold snow lower down than steep ones. With a snow line of 100 and no random
  // spread, a level facet turns white above 79.3 and a vertical one only above 125.3. Snow is
  // tested before turf, so it wins where both would fit.
  if (height + 46 * (normal.z - 0.55) + random.spread(9) > plan.snow_line)
    return mottled(mix(palette::white, 0xb4c8ec, averted));
  if (plan.turf_line > 0 && height - 50 * (normal.z - 0.7) + random.spread(6) < plan.turf_line)
    return mottled(plan.turf.darker(0.12 * averted));
  const Color stone = mix(plan.stone.lighter(0.1), mix(plan.stone, 0x4c5078, 0.42), averted);
  return {stone.darker(random.between(0, 0.07)), Texture::rock, 1.6};
}

/// A star-shaped pyramid whose ridges wander and dip on their way down.
void summit(Model& model, const Massif& plan, const Peak& peak, Random& random) {
  std::array<std::array<Vec3, kColumns>, kRings + 1> points;
  const double turn = random.between(0, tau);
  const int seed = random.below(1000);
  const Vec3 lean = around(random.between(0, tau), 0.16 * peak.radius);
  for (int column = 0; column < kColumns; ++column) {
    // Runs 1, 0.5, 0, 0.5 over each four columns, which pushes the ridges out and leaves the
    // valleys in.
    const double spur = std::abs(column % 4 - 2) / 2.0;
    for (int ring = 0; ring <= kRings; ++ring) {
      const double down = 1.0 * ring / kRings, heading = turn + column * tau / kColumns;
      const double broad = noise(polar(heading, 1.3) + Point{5 + 1.6 * down, 5}, {.seed = seed});
      const double reach = std::pow(down, 0.92) * (0.52 + 0.27 * spur + 0.34 * broad + random.spread(0.05));
      // The tip is exact, so all columns meet there, and the foot dips just under the base. The
      // sine fades the noise to nothing at both ends.
      const double height = ring == 0 ? 1
                            : ring == kRings
                                ? -0.01
                                : 1 - down + random.spread(0.035) + 0.3 * (broad - 0.5) * std::sin(pi * down);
      // The lean shifts the tip fully and dies away towards the foot, which stays centred on the
      // peak's place.
      points[ring][column] =
          peak.at + lean * (1 - down) * (1 - down) +
          around(heading + 0.5 * (broad - 0.5) + random.spread(0.06), peak.radius * reach).raised(peak.height * height);
    }
  }
  const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) { model.face({a, b, c}, rock_face(plan, a, b, c, random)); };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int column = 0; column < kColumns; ++column) {
      const int next = (column + 1) % kColumns;
      facet(points[ring][column], points[ring + 1][column], points[ring + 1][next]);
      // In ring 0 all columns share one point, so a second triangle there would have no area.
      if (ring > 0) facet(points[ring][column], points[ring + 1][next], points[ring][next]);
    }
  }
}

}  // namespace

void massif(Model& model, const Massif& plan) {
  Random random(plan.seed);
  for (const Peak& peak : plan.peaks) {
    summit(model, plan, {peak.at, 0.86 * peak.radius, peak.height}, random);
    for (const double side : {-0.9, 2.4, 0.7}) {
      // The last crag is kept lower: 0.31 to 0.48 of the peak's height, against 0.52 to 0.8 for
      // the others.
      const double share = random.between(0.52, 0.8) * (side == 0.7 ? 0.6 : 1);
      summit(model, plan,
             {peak.at + around(side + random.spread(0.4), 0.46 * peak.radius), 0.52 * peak.radius, share * peak.height},
             random);
    }
  }
}

}  // namespace brisolt::art::world
