#include "art/kit/iso/space.h"
#include "art/kit/random.h"
#include "art/town/ground_mask.h"
#include "art/town/landscape.h"
#include "art/town/town_plan.h"

namespace brisolt::art::town {
namespace {

using Pen = GroundMask::Pen;

constexpr Color dirt = 0xcfac70;
constexpr iso::Material street_stones{0xdac9a2, iso::Texture::cobbles, 1.05, 0xc6bca8};
constexpr iso::Material square_stones{0xe6d6ae, iso::Texture::flagstones, 1, 0xdcc496};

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
  for (const Line& street : paved_streets()) pen.stroke(polyline(street), 52);
}

/// A point of the picture, with what the textures need to know of it.
struct Spot {
  Point at;
  Point flat;   ///< In the scene's x and y.
  double fray;  ///< Noise from -0.5 to 0.5, to roughen edges.
};

class Ground {
 public:
  Color color_at(Point point) const {
    const iso::Vec3 flat = iso::on_ground(point);
    const Spot spot{point, {flat.x, flat.y}, noise(Point{flat.x, flat.y} / 11, {.octaves = 2}) - 0.5};
    const double wet = water_.at(point) + spot.fray * 0.16;
    if (wet > 0.5) return water(spot, wet);
    return paved(spot, trodden(spot, tilled(spot, shore(spot, meadow(spot), wet))));
  }

 private:
  Color meadow(const Spot& spot) const {
    const auto swell = [&](Point offset) { return noise((spot.flat + offset) / 210, {.octaves = 2, .seed = 1}); };
    const double height = swell({}), patches = noise(spot.flat / 46, {.octaves = 2, .seed = 2}) + spot.fray * 0.3;
    const double tended = town_.at(spot.at);
    Color color = mix(Color{0x569440}, 0x9cc04a, smoothstep(0.15, 0.9, height + 0.12 * tended));
    color = mix(color, 0xb8cc58, 0.3 * smoothstep(0.56, 0.66, patches));
    color = mix(color, 0x3f8440, 0.26 * smoothstep(0.42, 0.3, patches));
    const double sunny_slope = (swell({14, -10}) - height) * (1.5 - tended);
    const double blades = noise({spot.at.x / 1.7, spot.at.y / 4.2}, {.seed = 3}) - 0.5;
    const double tone = std::clamp(sunny_slope + blades * 0.17, -0.4, 0.4);
    return tone > 0 ? mix(color, 0xe0ec80, tone) : mix(color, 0x1f5238, -tone);
  }

  Color shore(const Spot& spot, Color land, double wet) const {
    const double near = depth_.at(spot.at) + spot.fray * 0.12;
    if (near < 0.2) return land;
    const Color sand = iso::texture_at(iso::mottled(0xecd598), spot.flat).darker(0.22 * smoothstep(0.1, 0.5, wet));
    return mix(land, sand, smoothstep(0.24, 0.29, near));
  }

  Color water(const Spot& spot, double wet) const {
    const double depth = depth_.at(spot.at);
    Color color = mix(Color{0x78d8cc}, 0x38a4cc, smoothstep(0.42, 0.85, depth));
    color = mix(color, 0x2468ac, smoothstep(0.55, 1, open_sea_.at(spot.at)) * smoothstep(520, 0, spot.at.y));
    const double swell = noise({spot.at.x / 46, spot.at.y / 11}, {.octaves = 2, .seed = 4});
    const double ripple = noise({spot.at.x / 15, spot.at.y / 3.4}, {.seed = 5});
    color = mix(color.darker(0.14 * smoothstep(0.5, 0.25, swell)), 0xa8e8f4,
                0.3 * smoothstep(0.55, 0.7, swell * 0.6 + ripple * 0.4));
    const double breaker =
        smoothstep(0.022, 0.004, std::abs(depth + spot.fray * 0.08 - 0.7)) * smoothstep(0.35, 0.6, swell);
    const double foam =
        smoothstep(0.8, 0.62, wet) + 0.7 * breaker + 0.7 * smoothstep(0.76, 0.82, swell * 0.5 + ripple * 0.5);
    return mix(color, 0xf6fdfa, std::min(0.9, foam));
  }

  Color tilled(const Spot& spot, Color land) const {
    for (const Field& field : fields_) {
      const Box box = field.ground;
      const double inside =
          std::min({spot.flat.x - box.x, box.right() - spot.flat.x, spot.flat.y - box.y, box.bottom() - spot.flat.y}) +
          spot.fray * 7;
      if (inside < -3) continue;
      const double row = std::sin(spot.flat.y * tau / 13),
                   tufts = noise({spot.at.x / 2.4, spot.at.y / 3.4}, {.seed = 6});
      const Color crop = field.crop.lighter(0.4 * smoothstep(0.5, 0.9, tufts)).darker(0.3 * smoothstep(0.7, -0.8, row));
      const double cover = smoothstep(-0.5, -0.1, row + (tufts - 0.5) * 1.3) * smoothstep(3, 7, inside);
      return mix(land, mix(iso::texture_at(iso::mottled(0x80583a), spot.flat), crop, cover), smoothstep(-3, 1, inside));
    }
    return land;
  }

  Color trodden(const Spot& spot, Color land) const {
    const double worn = tracks_.at(spot.at);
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
    const auto laid = [&](Color under, double cover, const iso::Material& stones) {
      if (cover < 0.1) return under;
      const Color kerb = iso::texture_at(iso::masonry(0xeee2c4), spot.flat);
      const Color inner =
          mix(iso::texture_at(stones, spot.flat), 0x9a9058, wear).darker(0.24 * smoothstep(0.95, 0.7, cover));
      return mix(under.darker(0.3 * smoothstep(0.1, 0.3, cover)), mix(kerb, inner, smoothstep(0.68, 0.76, cover)),
                 smoothstep(0.26, 0.36, cover));
    };
    return laid(laid(land, street, street_stones), square, square_stones);
  }

  std::vector<Field> fields_ = fields();
  GroundMask water_{9, draw_waters};
  GroundMask depth_{48, draw_waters};
  GroundMask open_sea_{200, [](Pen& pen) { pen.fill(waters().front().scaled(1.2, {1900, 330})); }};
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
  }
}

}  // namespace

void paint_ground(Canvas& canvas) {
  const Ground ground;
  canvas.shade(rect(canvas.box()), [&](Point point) { return ground.color_at(point); });
  paint_inlays(canvas);
}

}  // namespace brisolt::art::town
