/*
 * Dresses the desert and snow tiles of the map. Small painters scatter drifts, plants, stones or
 * bones over a Plot, and a table at the end joins them to tile names, with a relief or a pond
 * where one is wanted. The loop after the table declares its entries in order. Painters take a
 * shade, a stone or a radius where several tiles share them.
 */
#include "art/world/ground.h"
#include "art/world/growth.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;

constexpr Material kSandstone{0xd09458, Texture::rock};
constexpr Color kDuneShade{0xb4702e, 0.45};
constexpr Color kSnowShade{0x7898d4, 0.42};

void drifts(Plot& plot, Color shade) {
  drift(plot, {-26, -14}, 135, shade);
  drift(plot, {44, 24}, 95, shade);
}

void ripples(Plot& plot) {
  for (int i = 0; i < 9; ++i) drift(plot, plot.anywhere(0.65), plot.random.between(30, 60), kDuneShade.alpha(0.7));
}

// The stone is a parameter because a desert tile and a snow tile share this painter.
void scrub(Plot& plot, const Material& stone) {
  for (int i = 0; i < 9; ++i) tuft(plot, plot.anywhere(0.8), plot.random.between(7, 13), 0xa8964a);
  boulders(plot, plot.anywhere(0.6), 7, stone);
}

void bones(Plot& plot) {
  plot.rod({-20, 0, 1}, {18, 0, 1}, 1.4, stuff::linen);
  for (int i = 0; i < 5; ++i) {
    for (const double side : {-1, 1}) {
      // The ribs stand at x = -14, -8, -2, 4 and 10. The sine makes the middle pair the longest:
      // the sizes are about 8, 10.2, 11, 10 and 7.8.
      const double x = 6.0 * i - 14, size = 8 + 3 * std::sin(i * 0.8);
      plot.rod({x, 0, 1}, {x, side * size, 0.5 * size}, 1, stuff::linen);
      // The second rod starts where the first ends and curls back in. For i = 2 the rib goes out
      // to y = 11 at height 5.5, then in to 6.6 at height 15.4.
      plot.rod({x, side * size, 0.5 * size}, {x, 0.6 * side * size, 1.4 * size}, 0.8, stuff::linen);
    }
  }
  plot.ball({26, 3, 2}, 5, stuff::linen, 0.8);
  plot.rod({26, -7, 7}, {26, 13, 7}, 1, stuff::linen);
}

/// A flat-topped rock in layers, on a skirt of scree.
void mesa(Plot& plot, Vec3 foot, double radius, double height) {
  constexpr int sides = 22, layers = 9;
  // The seed is drawn once for the whole rock. Neighbouring faces compute their shared corners
  // separately, and those only meet if `point` gives the same answer each time.
  const int seed = plot.seed();
  const auto point = [&](int side, int layer) {
    // The remainder makes side 22 the same as side 0, so the ring closes without a crack. The 1.0
    // keeps the division from rounding down to 0 below the top layer.
    const double angle = side % sides * tau / sides, up = 1.0 * layer / layers;
    // Sampling the noise along a circle keeps the outline continuous all the way round, and the
    // small shift per layer keeps each layer close in shape to the one below.
    const double ragged = noise(polar(angle, 2.2) + Point{9, 9 + 0.12 * layer}, {.octaves = 2, .seed = seed});
    // The scree adds about 0.52 of the radius at the foot and fades out by 0.42 of the height. Odd
    // layers jut out by a further 0.03, which gives the ledges.
    const double skirt = 0.55 * (1 - smoothstep(-0.2, 0.42, up)) + 0.1 * (1 - up) + 0.03 * (layer % 2);
    return foot + around(angle, radius * (0.62 + 0.5 * ragged + skirt)).raised(height * up);
  };
  for (int side = 0; side < sides; ++side) {
    for (int layer = 0; layer < layers; ++layer) {
      // One colour for each layer, from the bottom up. Setting `layers` below nine no longer
      // compiles until colours are taken out.
      const Material band{std::array<Color, layers>{0xdcb474, 0xd4a062, 0xc88850, 0xb86a40, 0xd8965c, 0xc07446,
                                                    0xe0ac70, 0xc47a48, 0xd08c54}[layer],
                          Texture::rock};
      // The ragged corners of a patch need not lie in one plane, so it is split into two triangles
      // along a shared diagonal, both running round in the same direction.
      plot.face({point(side, layer), point(side + 1, layer), point(side, layer + 1)}, band);
      plot.face({point(side + 1, layer), point(side + 1, layer + 1), point(side, layer + 1)}, band);
    }
    // The index `layers` is one past the last band and gives the full height, so the lid meets the
    // upper edge of that band exactly.
    plot.face({foot.raised(height), point(side, layers), point(side + 1, layers)}, mottled(0xe4b878));
  }
  boulders(plot, foot + around(plot.random.between(0, quarter), 1.45 * radius), 9, kSandstone);
}

void buttes(Plot& plot) {
  mesa(plot, {-36, 26}, 40, 92);
  mesa(plot, {38, -40}, 32, 64);
  plant(plot, Species::cactus, bottom_place, 0.8);
}

void palms(Plot& plot, double radius) {
  // The angles are in radians and leave the widest gap, 2 radians, between 0.3 and 2.3, so the
  // ring stays open on that side.
  for (const double angle : {2.3, 3.3, 4.2, 5.2, 0.3}) {
    plant(plot, Species::palm, around(angle, radius), plot.random.between(0.8, 1.15));
    for (int i = 0; i < 3; ++i) tuft(plot, plot.near(around(angle, radius), 14), 11, 0x6ca040);
  }
}

}  // namespace

void declare_world_wastes(Catalogue& catalogue) {
  const auto firs = [](Plot& plot) { forest(plot, {Species::pine}); };
  // Entries with a relief list their fields in order, and the others name the fields they set.
  // With the pond of _D8 at 60, its palms at 74 keep to dry ground; _D9 has no pond, and its ring
  // is tighter.
  const Terrain tiles[]{
      {.name = "_D1"},
      {.name = "_D2", .dress = [](Plot& plot) { drifts(plot, kDuneShade); }},
      {.name = "_D3", .dress = [](Plot& plot) { scrub(plot, kSandstone); }},
      {.name = "_D4", .dress = bones},
      {.name = "_D5", .dress = [](Plot& plot) { copse(plot, {Species::cactus}, left_place, 3); }},
      {"_D6", Relief::trees, [](Plot& plot) { mesa(plot, {}, 72, 82); }},
      {"_D7", Relief::trees, buttes},
      {"_D8", Relief::trees, [](Plot& plot) { palms(plot, 74); }, pond({}, 60, 7)},
      {"_D9", Relief::trees, [](Plot& plot) { palms(plot, 48); }},
      {.name = "_D10", .dress = [](Plot& plot) { drift(plot, {}, 215, kDuneShade); }},
      {.name = "_D11", .dress = ripples},
      {.name = "_D12", .dress = [](Plot& plot) { boulders(plot, right_place, 22, kSandstone); }},
      {.name = "_S1"},
      {.name = "_S10", .dress = [](Plot& plot) { scrub(plot, stuff::rock); }},
      {.name = "_S2", .dress = [](Plot& plot) { drifts(plot, kSnowShade); }},
      {.name = "_S3",
       .dress =
           [](Plot& plot) {
             boulders(plot, {4, -60}, 12);
           }},
      {"_S4", Relief::trees, [](Plot& plot) { copse(plot, {Species::pine}, top_place, 2); }},
      {"_S5", Relief::trees, firs},
      {"_S6", Relief::trees, firs},
      {.name = "_S9",
       .dress =
           [](Plot& plot) {
             // This point is about 78 from the centre, outside the pond's 68.
             boulders(plot, {-60, -50}, 13);
           },
       .wetness = pond({}, 68, 8)},
  };
  for (const Terrain& tile : tiles) declare_terrain(catalogue, tile);
}

}  // namespace brisolt::art
