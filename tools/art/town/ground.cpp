/*
 * Colours the town's ground pixel by pixel, then paints inlaid patterns over the finished stones.
 * `Ground` draws and blurs its masks once, when it is built; after that `color_at` only reads
 * them. For each point it takes the place on the flat ground and some noise, lays shore, fields,
 * tracks and paving over the meadow in that order, and mixes in water last. The masks give soft
 * values rather than hard edges, and the thresholds on them decide where each material begins.
 */
#include "art/kit/iso/space.h"
#include "art/kit/random.h"
#include "art/town/ground_mask.h"
#include "art/town/landscape.h"
#include "art/town/town_plan.h"

namespace brisolt::art::town {
namespace {

using Pen = GroundMask::Pen;

constexpr Color dirt = 0xcfac70;
constexpr iso::Material street_stones{0xdcc498, iso::Texture::cobbles, 1.15, 0xcab898};
constexpr iso::Material square_stones{0xecd9ac, iso::Texture::flagstones, 1.2, 0xe2c898};

void draw_waters(Pen& pen) {
  for (const Path& water : waters()) pen.fill(water);
  pen.stroke(spline(river()), 56);
}

void draw_streets(Pen& pen) {
  for (const Line& street : paved_streets()) pen.stroke(polyline(street), 42);
}

void draw_tracks(Pen& pen) {
  for (const Line& road : dirt_roads()) pen.stroke(spline(road), 36);
  for (const Line& path : footpaths()) pen.stroke(polyline(path), 19);
  // Streets are drawn here too, 10 wider than in `draw_streets`, so 5 units of trodden earth show
  // along each side of the paving.
  for (const Line& street : paved_streets()) pen.stroke(polyline(street), 52);
}

/// A point of the picture, with what the textures need to know of it.
struct Spot {
  Point at;
  Point flat;   ///< In the scene's x and y.
  double fray;  ///< Noise from -0.5 to 0.5, to roughen edges.
};

/// Thin joints would break up into dots if a pixel took only one sample.
Color smoothed(const iso::Material& material, const Spot& spot) {
  // The two offsets stand at right angles and each is used both ways, which makes four samples of
  // equal weight in a tilted square round the spot.
  const auto pair = [&](Point offset) {
    return mix(iso::texture_at(material, spot.flat + offset), iso::texture_at(material, spot.flat - offset), 0.5);
  };
  return mix(pair({0.45, 0.15}), pair({-0.15, 0.45}), 0.5);
}

class Ground {
 public:
  Color color_at(Point point) const {
    const iso::Vec3 flat = iso::on_ground(point);
    const Spot spot{point, {flat.x, flat.y}, noise(Point{flat.x, flat.y} / 11, {.octaves = 2}) - 0.5};
    const double wet = water_.at(point) + spot.fray * 0.3;
    // Above 0.56 the blend below would be all water, so the land need not be worked out. At 0.48,
    // halfway up from 0.4, land and water count half each.
    if (wet > 0.56) return water(spot, wet);
    const Color land = paved(spot, trodden(spot, tilled(spot, shore(spot, meadow(spot), wet))));
    return wet > 0.4 ? mix(land, water(spot, wet), smoothstep(0.4, 0.56, wet)) : land;
  }

 private:
  Color meadow(const Spot& spot) const {
    const auto swell = [&](Point offset) { return noise((spot.flat + offset) / 210, {.octaves = 2, .seed = 1}); };
    const double height = swell({}), patches = noise(spot.flat / 46, {.octaves = 2, .seed = 2}) + spot.fray * 0.3;
    const double tended = town_.at(spot.at);
    Color color =
        mix(Color{0x548a42}, 0x9fba50, smoothstep(0.1, 0.9, height + 0.14 * tended - 0.12 * woodland(spot.at)));
    color = mix(color, 0xbcc460, 0.3 * smoothstep(0.56, 0.66, patches));
    color = mix(color, 0x3f8440, 0.26 * smoothstep(0.42, 0.3, patches));
    // Compares the height with that a few steps away, so slopes facing one way lighten and the
    // others darken. The factor is 1.5 in open country and 0.5 where `tended` is 1, which leaves
    // the town a third of the relief.
    const double sunny_slope = (swell({14, -10}) - height) * (1.5 - tended);
    // Taken from the picture's coordinates and not the flat ones, so the blades stand upright on
    // the screen, about 2.5 times as tall as wide.
    const double blades = noise({spot.at.x / 1.7, spot.at.y / 4.2}, {.seed = 3}) - 0.5;
    const double tone = std::clamp(sunny_slope + blades * 0.17, -0.4, 0.4);
    return tone > 0 ? mix(color, 0xe0ec80, tone) : mix(color, 0x1f5238, -tone);
  }

  Color shore(const Spot& spot, Color land, double wet) const {
    const double near = depth_.at(spot.at) + spot.fray * 0.12;
    if (near < 0.2) return land;
    const Color sand = iso::texture_at(iso::mottled(0xecd598), spot.flat).darker(0.22 * smoothstep(0.1, 0.5, wet));
    const Color bank = mix(land.darker(0.15), 0x8a7048, smoothstep(0.05, 0.25, wet));
    return mix(land, mix(bank, sand, coastal(spot)), smoothstep(0.24, 0.29, near));
  }

  /// 1 by the sea, 0 by fresh water.
  double coastal(const Spot& spot) const { return smoothstep(0, 0.1, open_sea_.at(spot.at)); }

  Color water(const Spot& spot, double wet) const {
    const double depth = depth_.at(spot.at), salt = coastal(spot);
    Color color =
        mix(mix(Color{0x5cb4a4}, 0x80dcd0, salt), mix(Color{0x3488a8}, 0x38a4cc, salt), smoothstep(0.42, 0.85, depth));
    color = mix(color, 0x2468ac, smoothstep(0.55, 1, open_sea_.at(spot.at)) * smoothstep(520, 0, spot.at.y));
    const double swell = noise(spot.flat / 70, {.octaves = 2, .seed = 4});
    const double crests =
        noise({spot.at.x / 26 + spot.fray, spot.at.y / 7 + swell * 5 + std::sin(spot.at.x / 7) * 0.16}, {.seed = 5});
    color = mix(color.darker(0.16 * smoothstep(0.6, 0.2, swell * 0.6 + crests * 0.4)), 0xb0ecf4,
                0.3 * smoothstep(0.62, 0.8, crests));
    const double breaker =
        smoothstep(0.03, 0.004, std::abs(depth + spot.fray * 0.1 - 0.7)) * smoothstep(0.3, 0.6, swell);
    // At a wetness of 0.6 the foam along the edge is full by the sea and 0.15 by fresh water; the
    // cap of 0.85 below lets some colour through.
    const double surf = (smoothstep(0.95, 0.6, wet) + 0.7 * breaker) * mix(0.15, 1, salt);
    return mix(color, 0xf6fdfa, std::min(0.85, surf + 0.7 * smoothstep(0.86, 0.95, crests) * swell));
  }

  Color tilled(const Spot& spot, Color land) const {
    for (const Field& field : fields_) {
      const Box box = field.ground;
      // The distance to the nearest side, negative outside, shifted by up to 4.5 either way. A
      // spot 3 units inside with a fray of -0.4 gets -0.6, and so about 0.76 of soil. The first
      // field within reach wins.
      const double inside =
          std::min({spot.flat.x - box.x, box.right() - spot.flat.x, spot.flat.y - box.y, box.bottom() - spot.flat.y}) +
          spot.fray * 9;
      if (inside > -4) return mix(land, iso::texture_at(iso::mottled(0x94683e), spot.flat), smoothstep(-4, 1, inside));
    }
    return land;
  }

  Color trodden(const Spot& spot, Color land) const {
    const double worn = tracks_.at(spot.at);
    // No earth is lost by leaving here: the largest fray adds 0.3, and a cover of 0.32 is still
    // below 0.38.
    if (worn < 0.02) return land;
    const double cover = worn + spot.fray * 0.6;
    const Color earth =
        iso::texture_at({dirt, iso::Texture::mottled, 1.3}, spot.flat).darker(0.16 * smoothstep(0.85, 0.4, cover));
    return mix(mix(land, 0xb8bc58, 0.4 * smoothstep(0.02, 0.4, worn)), earth, smoothstep(0.38, 0.56, cover));
  }

  Color paved(const Spot& spot, Color land) const {
    const double square = squares_.at(spot.at), street = streets_.at(spot.at);
    if (square < 0.1 && street < 0.1) return land;
    const double wear = 0.12 * smoothstep(0.45, 0.8, noise(spot.flat / 60, {.octaves = 2, .seed = 7}));
    // Cover rises from the outside to the middle and brings in the layers in turn: shadow on the
    // ground from 0.1, kerb from 0.26, stones from 0.68. At 0.5, the drawn edge, there is only
    // kerb. Squares go on last, so they cover the streets that run into them.
    const auto laid = [&](Color under, double cover, const iso::Material& stones) {
      if (cover < 0.1) return under;
      const Color kerb = smoothed(iso::masonry(0xf4e6c4), spot);
      const Color inner = mix(smoothed(stones, spot), 0x9a9058, wear).darker(0.24 * smoothstep(0.95, 0.7, cover));
      return mix(under.darker(0.3 * smoothstep(0.1, 0.3, cover)), mix(kerb, inner, smoothstep(0.68, 0.76, cover)),
                 smoothstep(0.26, 0.36, cover));
    };
    return laid(laid(land, street, street_stones), square, square_stones);
  }

  std::vector<Field> fields_ = fields();
  GroundMask water_{9, draw_waters};
  // The same shapes as `water_` under a wider blur, so the value climbs slowly from the bank and
  // serves as depth.
  GroundMask depth_{48, draw_waters};
  GroundMask open_sea_{200, [](Pen& pen) { pen.fill(sea().scaled(1.2, {1900, 330})); }};
  GroundMask town_{90, [](Pen& pen) { pen.fill(walled_area()); }};
  GroundMask tracks_{11, draw_tracks};
  GroundMask streets_{7, draw_streets};
  GroundMask squares_{7, [](Pen& pen) {
                        for (const Path& square : squares()) pen.fill(square);
                      }};
};

/// Inlaid rings and a compass star round the angel, and the borders of the parade ground.
void paint_inlays(Canvas& canvas) {
  constexpr Color inlay{0xb8583c, 0.55};
  constexpr Point angel{1570, 1002};
  for (const double radius : {84, 44}) canvas.stroke(ground_circle(angel, radius), inlay, 4, Blend::multiply);
  canvas.fill(star(angel, 8, 112, 62).stretched({1, 0.5}, angel), inlay.alpha(0.6), Blend::multiply);
  for (const Box half : {parade_ground.part(0, 0, 1, 0.44), parade_ground.part(0, 0.44, 1, 0.56)}) {
    canvas.fill(ground_rect(half.inset(20)).with_hole(ground_rect(half.inset(28))), inlay, Blend::multiply);
    const Point middle = half.center();
    const Path emblem = star(middle, 8, 104, 46);
    // Laid out in the scene's units and projected point by point, while the compass star is drawn
    // in the picture and squashed to half its height.
    canvas.fill(emblem.mapped([](Point point) {
      return iso::project({point.x, point.y});
    }),
                inlay.alpha(0.35), Blend::multiply);
  }
}

}  // namespace

void paint_ground(Canvas& canvas) {
  const Ground ground;
  canvas.shade(rect(canvas.box()), [&](Point point) { return ground.color_at(point); });
  paint_inlays(canvas);
}

}  // namespace brisolt::art::town
