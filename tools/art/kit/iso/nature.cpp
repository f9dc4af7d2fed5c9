/*
 * Grows plants, rocks and mountains from seeded chance and adds them to the model as triangles.
 * Crowns are made by `foliage`, a dark ball under a coat of loose leaves; trees, cypresses, bushes
 * and hedges are arrangements of such balls, while a pine lays its sprays over stacked cones.
 * Mountains are a grid sampled from a height function. Seeds are passed on with small offsets, so
 * that neighbouring parts do not repeat one another.
 */
#include "art/kit/iso/nature.h"

#include "art/kit/random.h"

namespace brisolt::art::iso {
namespace {

Vec3 any_direction(Random& random) {
  // The height must stay within -1 and 1 for the root below, which gives the matching radius for a
  // vector of length 1: 0.6 goes with 0.8.
  const double z = random.spread(1);
  return around(random.between(0, tau), std::sqrt(1 - z * z)).raised(z);
}

/// A pointed leaf or spray, lit as if it faced `normal`, so that a whole crown shades like one body.
void leaf(Model& model, Vec3 center, Vec3 along, Vec3 across, Vec3 normal, Color color) {
  const auto vertex = [&](Vec3 offset) { return Vertex{center + offset, normal, {}}; };
  // The two triangles share the long diagonal from `along` to its opposite, forming a rhombus.
  for (const double side : {-1, 1}) {
    model.triangle({vertex(along), vertex(across * side), vertex(along * -1)}, {color, Texture::leaves});
  }
}

/// Yellower towards the sun, bluer in the depths.
Color leaf_color(Color color, double light) {
  // Both branches give a positive share: light -0.6 mixes in 30 percent of the dark colour.
  return light > 0 ? mix(color, 0xe2ee7a, 0.42 * light) : mix(color, 0x143c38, -0.5 * light);
}

/// From 0 to 1, with sharp crests.
double ridges(Point at, int octaves, int seed) {
  // Folds the noise at 0.5, so the crests lie where it crosses that value and fall off on both
  // sides.
  return 1 - std::abs(2 * noise(at, {.octaves = octaves, .seed = seed}) - 1);
}

double mountain_height(const Mountain& plan, Point at) {
  const Point sample = at / (plan.radius * 0.42);
  // Runs from about 1 at the centre to 0 near the radius; the noise shifts that border, so the
  // foot is not a circle.
  const double inward = 1 - at.length() / plan.radius + (noise(sample * 0.7, {.seed = plan.seed + 1}) - 0.6) * 0.25;
  // -1 marks ground outside the mountain, which `mountain` tests for. Returning here also keeps
  // `pow` away from a negative base.
  if (inward <= 0) return -1;
  // Spurs run down from the summit, so they depend on little but the direction.
  const double spurs = ridges(at / (at.length() + plan.radius * 0.1) * 2.6 + sample * 0.6, 1, plan.seed + 2);
  const double crags = (spurs - 0.6) * 0.17 + (ridges(sample * 3.6, 1, plan.seed + 3) - 0.6) * 0.06;
  return plan.height *
         (std::pow(inward, 1.15) * (0.45 + 0.68 * ridges(sample, 3, plan.seed)) + crags * smoothstep(0, 0.45, inward));
}

}  // namespace

void foliage(Model& model, Vec3 center, double radius, Color color, int seed) {
  Random random(seed + 77);
  // Fills the crown in a shaded colour, so gaps between the leaves look deep instead of open.
  model.ball(center, radius * 0.82, {leaf_color(color, -0.6), Texture::leaves});
  const double size = std::clamp(radius * 0.26, 1.5, 3.0);
  // Grows with surface over leaf area to keep the cover even: radius 10 gives leaves of 2.6 and a
  // count of 162.
  const int count = static_cast<int>(11 * radius * radius / (size * size));
  for (int index = 0; index < count; ++index) {
    const Vec3 out = any_direction(random);
    // Drops leaves on the side turned from the viewer, except near the top. The direction is
    // judged before an enclosing `placed` turns anything, so a crown turned afterwards can show
    // its thin side.
    if (out.dot(eye_direction) < -0.35 && out.z < 0.3) continue;
    const Vec3 facing = (out + any_direction(random) * 0.45).unit();
    const Vec3 along = facing.cross(any_direction(random)).unit();
    const double light = out.z * 0.6 + (out.y - out.x) * 0.2 + random.spread(0.25);
    // `facing` and `along` are unit vectors at right angles, so their cross product is the leaf's
    // width direction without further scaling.
    leaf(model, center + out * (radius * random.between(0.86, 1.04)), along * size, facing.cross(along) * (size * 0.68),
         facing, leaf_color(color, light));
  }
}

void tree(Model& model, Vec3 foot, double height, Color color, int seed) {
  Random random(seed);
  const double girth = height * 0.045, crown = height * 0.3;
  constexpr Material bark = planks(0x76502f, 0.5);
  model.lathe(foot, {{girth * 1.8, 0}, {girth * 1.1, height * 0.07}, {girth * 0.8, height * 0.55}}, bark, 10);
  const Vec3 heart = foot.raised(height * 0.6);
  foliage(model, heart, crown * 0.85, color, seed);
  constexpr int boughs = 10;
  for (int bough = 0; bough < boughs; ++bough) {
    const double up = mix(-0.35, 0.95, 1.0 * bough / (boughs - 1));
    // Steps of 2.4 radians, about 137 degrees, keep successive boughs from lining up while they
    // climb from below the heart to near the top.
    const Vec3 out = around(bough * 2.4 + seed + random.spread(0.4), std::sqrt(1 - up * up)).raised(up);
    const Vec3 tip = heart + out * (crown * random.between(0.72, 0.95));
    // Just the three lowest boughs point downwards, and these get a visible limb from the trunk.
    if (up < 0) model.rod(foot.raised(height * 0.26), tip, girth * 0.4, bark);
    foliage(model, tip, crown * random.between(0.42, 0.58), leaf_color(color, up * 0.3 + random.spread(0.12)),
            seed * 31 + bough);
  }
}

void pine(Model& model, Vec3 foot, double height, Color color, int seed) {
  Random random(seed);
  model.cylinder(foot, height * 0.03, height * 0.3, stuff::timber, 9);
  constexpr int tiers = 6;
  for (int tier = 0; tier < tiers; ++tier) {
    const double up = 1.0 * tier / tiers;
    // A tier hangs 0.23 of the height while the next apex is only about 0.13 higher, so the tiers
    // overlap and no trunk shows between them.
    const double radius = height * 0.25 * (1 - up * 0.92), drop = height * 0.23;
    const Vec3 apex = foot.raised(height * (0.36 + 0.77 * up));
    model.lathe(apex, {{radius * 0.8, -drop * 0.9}, {0, 0}}, {leaf_color(color, -0.5), Texture::leaves}, 10);
    // Narrower tiers need fewer sprays: 70 on the lowest, 25 on the top one.
    for (int spray = 0; spray < 70 - tier * 9; ++spray) {
      const double angle = random.between(0, tau), out = random.between(0.4, 0.85);
      const Vec3 fall = around(angle, radius).raised(-drop);
      const double light = out - 0.7 + up * 0.3 + random.spread(0.2);
      leaf(model, apex + fall * out + Vec3{0, 0, 1}, fall * 0.3, around(angle + quarter, height * 0.028),
           around(angle, 0.8).raised(0.6), leaf_color(color, light));
    }
  }
}

void cypress(Model& model, Vec3 foot, double height, int seed) {
  model.cylinder(foot, 1.4, height * 0.2, stuff::timber, 9);
  constexpr int tufts = 9;
  for (int tuft = 0; tuft < tufts; ++tuft) {
    const double up = 1.0 * tuft / (tufts - 1);
    // The radius shrinks with the square of the height, from 0.145 to 0.04 of it, so the body
    // stays full and tapers late.
    foliage(model, foot.raised(height * (0.22 + 0.74 * up)), height * (0.145 - 0.105 * up * up), 0x3f8442, seed + tuft);
  }
}

void bush(Model& model, Vec3 foot, double radius, Color blossom, int seed) {
  Random random(seed);
  const Vec3 heart = foot.raised(radius * 0.55);
  foliage(model, heart, radius * 0.85, summer_leaves, seed);
  for (int tuft = 0; tuft < 3; ++tuft) {
    foliage(model, foot + around(tuft * 2.1 + seed, radius * 0.6).raised(radius * 0.35), radius * 0.6, summer_leaves,
            seed + tuft);
  }
  // A blossom colour with no opacity gives a bush without flowers.
  for (int bloom = 0; blossom.a > 0 && bloom < radius * 5; ++bloom) {
    model.ball(heart + any_direction(random) * (radius * 0.95), 1.2, {blossom, Texture::leaves});
  }
}

void hedge(Model& model, Vec3 from, Vec3 to, double radius) {
  // At least one step, as the loop divides by it. A length of 30 at radius 5 gives 6 steps and so
  // 7 tufts, 5 apart and well overlapped.
  const int tufts = std::max(1, static_cast<int>((to - from).length() / (radius * 0.9)));
  for (int tuft = 0; tuft <= tufts; ++tuft) {
    foliage(model, between(from, to, 1.0 * tuft / tufts).raised(radius * 0.7), radius, 0x4d9238, tuft);
  }
}

void rock(Model& model, Vec3 foot, Vec3 size, int seed, const Material& material) {
  Random random(seed + 13);
  constexpr int sides = 7;
  // Radius and height shares from just below the ground to the summit. The last radius is 0, which
  // also cancels its height jitter, so its seven points meet in one.
  const Ring rings[] = {{1, -0.05}, {0.95, 0.42}, {0.6, 0.85}, {0, 1}};
  std::vector<Vec3> points;
  for (std::size_t ring = 0; ring < std::size(rings); ++ring) {
    for (int side = 0; side < sides; ++side) {
      // The half step per ring sets the corners of one ring between those of the ring below.
      const Vec3 out = around(tau * (side + ring * 0.5 + random.spread(0.3)) / sides,
                              rings[ring].radius * random.between(0.8, 1.15));
      const double z = rings[ring].z * (1 + random.spread(0.2) * rings[ring].radius);
      points.push_back(foot + Vec3{out.x * size.x, out.y * size.y, z * size.z});
    }
  }
  for (std::size_t low = 0; low + sides < points.size(); ++low) {
    // Wraps within the ring: after point 13 comes 7, not 14, which already belongs to the next
    // ring.
    const std::size_t next = low / sides * sides + (low + 1) % sides;
    model.face({points[low], points[next], points[low + sides]}, material);
    model.face({points[next], points[next + sides], points[low + sides]}, material);
  }
}

void mountain(Model& model, const Mountain& plan) {
  const double step = std::max(2.0, plan.radius / 48);
  // Kept below the snow line, so bare rock is left between turf and snow. With a snow line of 0.7
  // and height 100 it is 43.4.
  const double tree_line = std::min(0.5, plan.snow_line * 0.62) * plan.height;
  const auto surface = [&](double x, double y) { return Vec3{x, y, mountain_height(plan, {x, y})}; };
  const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
    // A facet with one corner above ground is kept, so the slope runs on below z = 0 and leaves no
    // gap at the foot.
    if (a.z < 0 && b.z < 0 && c.z < 0) return;
    const Vec3 normal = (b - a).cross(c - a).unit();
    // Decided once per facet, since a triangle has one material and so one accent, snow or turf.
    const bool high = a.z > tree_line;
    const auto vertex = [&](Vec3 at) {
      const double up = at.z / plan.height,
                   drift = noise(Point{at.x, at.y} / 11, {.octaves = 2, .seed = plan.seed}) - 0.5;
      // Snow starts above the snow line and turf ends at half the tree line, both blurred by
      // drift. In the example above, turf ends near 21.7.
      const double overlay =
          high ? up - plan.snow_line + drift * 0.3 : tree_line / plan.height * 0.5 - up + drift * 0.22;
      return Vertex{plan.at + at, normal, project(at) * 0.7, overlay};
    };
    const Color stone = plan.stone.darker(0.2 * smoothstep(0.75, 0.3, normal.z));
    model.triangle({vertex(a), vertex(b), vertex(c)},
                   {stone, Texture::rock, 1, high ? Color{0xd0dcec} : plan.turf.darker(0.12)});
  };
  // Goes a tenth past the radius because the noise can push the foot outwards.
  for (double y = -plan.radius * 1.1; y < plan.radius * 1.1; y += step) {
    for (double x = -plan.radius * 1.1; x < plan.radius * 1.1; x += step) {
      const Vec3 right = surface(x + step, y), left = surface(x, y + step);
      facet(surface(x, y), right, left);
      // Corners are listed so that both halves of the square get normals pointing up.
      facet(surface(x + step, y + step), left, right);
    }
  }
}

}  // namespace brisolt::art::iso
