/*
 * Grows one step of a furrow at a time: each function adds one small clump to the model round
 * `foot`, sized by `growth` and varied by the caller's random generator. They share a signature,
 * so a field can hold any of them as a `Crop` and call it once per `furrow_step` along x. The
 * generator carries over from step to step, so changing how many numbers a clump draws reshuffles
 * the clumps after it.
 */
#include "art/town/crops.h"

#include "art/kit/iso/nature.h"

namespace brisolt::art::town {

using namespace iso;

namespace {

/// Bushy plants take every second step.
bool in_gap(Vec3 foot) { return static_cast<int>(std::floor(foot.x / furrow_step)) % 2 == 0; }

}  // namespace

// At a growth of 0.95 the bound is 8.7, which gives 9 stalks. Ears appear only past 0.6.
void wheat(Model& model, Vec3 foot, double growth, Random& random) {
  const Color color = mix(Color{0x84c444}, 0xf6c844, smoothstep(0.4, 1, growth));
  for (int stalk = 0; stalk < 3 + growth * 6; ++stalk) {
    const Vec3 root = foot + Vec3{random.spread(2), random.spread(2.4), 1};
    const Vec3 tip =
        root + Vec3{random.spread(2) + growth, random.spread(2), (3 + 11 * growth) * random.between(0.8, 1.1)};
    const Material dye{color.darker(random.between(0, 0.2)), Texture::leaves};
    const auto vertex = [](Vec3 place) { return Vertex{place, {0, 0.6, 0.8}, {}}; };
    model.triangle({vertex(root + Vec3{-0.6, 0.6}), vertex(root + Vec3{0.6, -0.6}), vertex(tip)}, dye);
    if (growth > 0.6) model.ball(tip, 0.95, {color.lighter(random.between(0, 0.35)), Texture::leaves}, 2.4);
  }
}

void cotton(Model& model, Vec3 foot, double growth, Random& random) {
  if (in_gap(foot)) return;
  const double radius = 1.4 + 3 * growth;
  foliage(model, foot.raised(radius + 1), radius, 0x4f9a40, random.below(99));
  // Half-grown bushes bear none; at 0.95 the bound is 5.4, which gives 6. The angles cover 3.6 of
  // the 6.28 radians, so one side stays bare.
  for (int boll = 0; boll < (growth - 0.5) * 12; ++boll) {
    const Vec3 place = foot + around(random.between(-1, 2.6), radius * random.between(0.3, 1));
    model.ball(place.raised(radius * random.between(1.5, 2.2) + 1), 0.4 + 1.5 * growth, {0xffffff, Texture::leaves});
  }
}

void lavender(Model& model, Vec3 foot, double growth, Random& random) {
  model.ball(foot.raised(1.5), 3.4, {0x4c8448, Texture::leaves});
  for (int spike = 0; spike < 6; ++spike) {
    const Vec3 tip = foot + Vec3{random.spread(2.4), random.spread(3), random.between(4, 8) * growth};
    model.ball(tip, 1, {Color{0x8c68d0}.lighter(random.between(0, 0.4)), Texture::leaves}, 2.2);
  }
}

void cabbages(Model& model, Vec3 foot, double growth, Random& random) {
  if (in_gap(foot)) return;
  foliage(model, foot, 4 * growth, 0x4f9a48, random.below(99));
  model.ball(foot.raised(3.4), random.between(2.4, 3.2) * growth, {random.chance(0.2) ? 0xf08a28 : Color{0xa0d070}});
}

}  // namespace brisolt::art::town
