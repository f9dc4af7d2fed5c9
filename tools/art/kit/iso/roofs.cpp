/*
 * Builds roofs, domes, dormers and chimneys. Gabled and hipped roofs are laid out by `along_ridge`
 * with the ridge along x, whichever way it really runs, and their sides come from `slope`, which
 * goes down from ridge to eaves in strips that follow the curve of `roof_height`. Round roofs are
 * lathed from an outline instead, and a dormer is a small box under a gabled roof of its own.
 */
#include "art/kit/iso/roofs.h"

#include "art/kit/iso/facade.h"

namespace brisolt::art::iso {
namespace {

constexpr int slope_strips = 5;

/// The share of its rise that a roof has at `out` (0 on the ridge, 1 at the eaves). Tiles sag; thatch bulges.
double roof_height(const Material& cover, double out) {
  // The bulge vanishes at both ends, so ridge and eaves stay put. Halfway down, thatch is at
  // 0.5875 of the rise and other covers at 0.425.
  const double bulge = cover.texture == Texture::thatch ? 0.35 : -0.3;
  return 1 - out + bulge * out * (1 - out);
}

Material ridge_cap(const Material& cover) {
  return mottled(cover.texture == Texture::thatch ? cover.color.darker(0.2) : cover.color.lighter(0.2));
}

/// A strip of a slope that falls towards ±y. Its texture carries on from the strip above, `down` from the ridge.
void slope_strip(Model& model, Vec3 high, Vec3 low, double down, const Material& cover) {
  const Vec3 fall{0, low.y - high.y, low.z - high.z};
  // Square to the fall and always upwards: a fall of 3 in y and -4 in z gives (0, 0.8, 0.6).
  const Vec3 normal = Vec3{0, -fall.z * (fall.y > 0 ? 1 : -1), std::abs(fall.y)}.unit();
  const auto vertex = [&](Vec3 at, double side, double v) {
    // `side` mirrors x, so a strip is centred on x = 0 and callers pass only its +x end.
    return Vertex{{at.x * side, at.y, at.z}, normal, {at.x * side, v}};
  };
  const double end = down + fall.length();
  model.triangle({vertex(high, -1, down), vertex(high, 1, down), vertex(low, 1, end)}, cover);
  model.triangle({vertex(high, -1, down), vertex(low, 1, end), vertex(low, -1, end)}, cover);
}

/// One slope of a roof whose ridge runs along x. `ridge` and `eaves` are the +x ends of its upper and lower edge.
void slope(Model& model, Vec3 ridge, Vec3 eaves, const Material& cover) {
  const bool thatched = cover.texture == Texture::thatch;
  // A ridge shorter than the eaves means slanting sides, which are capped like a ridge instead of
  // edged with timber.
  const bool hipped = ridge.x < eaves.x;
  const Material verge = thatched || hipped ? ridge_cap(cover) : stuff::timber;
  const double thickness = thatched ? 4 : 2.2;
  Vec3 high = ridge;
  double down = 0;
  for (int strip = 1; strip <= slope_strips; ++strip) {
    const double out = 1.0 * strip / slope_strips;
    Vec3 low = between(ridge, eaves, out);
    // `between` gives a straight line; only the height is bent to the curve.
    low.z = mix(eaves.z, ridge.z, roof_height(cover, out));
    slope_strip(model, high, low, down, cover);
    // Sinks the edge beams partly into the cover.
    const double sink = hipped ? 0.3 : thickness * 0.3;
    for (const double end : {-1, 1}) {
      model.beam({high.x * end, high.y, high.z - sink}, {low.x * end, low.y, low.z - sink}, hipped ? 1.8 : thickness,
                 verge);
    }
    // The same length that `slope_strip` adds to its texture, so the next strip carries on without
    // a jump.
    down += std::hypot(low.y - high.y, low.z - high.z);
    high = low;
  }
  const Vec3 other_end{-eaves.x, eaves.y, eaves.z};
  model.face({eaves, other_end, other_end.raised(-thickness), eaves.raised(-thickness)},
             mottled(cover.color.darker(0.35)));
}

/// Builds as if the ridge ran along x; `build` gets half the length and half the width of the walls.
void along_ridge(Model& model, Vec3 top, Point size, Axis ridge, const std::function<void(double, double)>& build) {
  // With the ridge along y the sides trade places: a size of 15 by 10 gives half-lengths 5 and
  // 7.5, and the quarter turn below puts them right again.
  const Point half = ridge == Axis::x ? size / 2 : Point{size.y, size.x} / 2;
  model.placed({top, ridge == Axis::x ? 0 : quarter}, [&] { build(half.x, half.y); });
}

}  // namespace

void gabled_roof(Model& model, Vec3 top, Point size, const Roof& roof, const Material& gable) {
  along_ridge(model, top, size, roof.ridge, [&](double length, double width) {
    const double reach = length + roof.eaves * 0.8, peak = roof.rise + 2;
    for (const double side : {-1, 1}) {
      slope(model, {reach, 0, peak}, {reach, side * (width + roof.eaves), 0}, roof.cover);
      for (const double end : {-length, length}) {
        // Bends the gable with the roof and keeps it 1.5 below the cover. With half-width 5, eaves
        // 2.5 and a tiled peak of 8, the share is 0.6 and the point lies at 3.3.
        const double halfway = peak * roof_height(roof.cover, 0.5 * width / (width + roof.eaves)) - 1.5;
        model.face({{end, 0, 0},
                    {end, side * width, 0},
                    {end, side * width, 1.5},
                    {end, side * width / 2, halfway},
                    {end, 0, peak - 1}},
                   gable);
      }
    }
    model.rod({-reach - 1, 0, peak}, {reach + 1, 0, peak}, roof.cover.texture == Texture::thatch ? 2.6 : 1.6,
              ridge_cap(roof.cover));
  });
}

void hipped_roof(Model& model, Vec3 top, Point size, const Roof& roof) {
  // The ridge follows the longer side, so `length - width` is never negative. A size of 40 by 20
  // gives a ridge from -10 to 10; a square one shrinks to a point, as on a pyramid.
  along_ridge(model, top, size, size.x >= size.y ? Axis::x : Axis::y, [&](double length, double width) {
    const double ridge = length - width, span = width + roof.eaves;
    for (const double side : {-1, 1}) {
      slope(model, {ridge, 0, roof.rise}, {ridge + span, side * span, 0}, roof.cover);
      // The end slope is built facing +y with a ridge of no length, then turned to face outwards
      // from its end of the ridge.
      model.placed({{side * ridge, 0, 0}, -side * quarter}, [&] {
        slope(model, {0, 0, roof.rise}, {span, span, 0}, roof.cover);
      });
    }
    model.rod({-ridge - 1, 0, roof.rise}, {ridge + 1, 0, roof.rise}, 1.6, ridge_cap(roof.cover));
  });
}

void conical_roof(Model& model, Vec3 top, double radius, double rise, const Material& cover, int sides) {
  model.lathe(top, {{radius - 3, -1.6}, {radius, -1.6}, {radius, 0}}, mottled(cover.color.darker(0.35)), sides);
  // The outline sags below a straight cone: at half the radius it has 0.37 of the rise, not 0.5.
  model.lathe(top,
              {{radius, 0},
               {radius * 0.76, rise * 0.14},
               {radius * 0.5, rise * 0.37},
               {radius * 0.24, rise * 0.67},
               {0.6, rise}},
              cover, sides);
  model.ball(top.raised(rise + 0.6), 1.9, stuff::gold);
}

void dome(Model& model, Vec3 top, double radius, const Material& cover) {
  std::vector<Ring> outline;
  for (int ring = 0; ring <= 8; ++ring)
    outline.push_back({std::cos(quarter * ring / 8) * radius, std::sin(quarter * ring / 8) * radius * 1.05});
  model.lathe(top, outline, cover);
  model.cylinder(top.raised(-1), radius + 1.6, 2.6, stuff::dressed);
  // Starts slightly below the crown, which is at 1.05 of the radius, so the finial is rooted in
  // the dome.
  model.lathe(top.raised(radius), {{3.4, 0}, {1.2, 3}, {2.4, 5.4}, {0, 10}}, stuff::gold, 12);
}

void dormer(Model& model, Vec3 base, Axis facing, const Material& cover) {
  // The longer side of 16 runs the way the dormer faces, which leaves depth to reach back into a
  // slope.
  const Vec3 size = facing == Axis::y ? Vec3{11, 16, 11} : Vec3{16, 11, 11};
  model.box(base, size, stuff::plaster);
  gabled_roof(model, base.raised(size.z - 1), {size.x, size.y}, {cover, 6, facing, 2});
  const Walls walls = walls_of(base, size);
  window(model, facing == Axis::y ? walls.left : walls.right, {0, 3.5}, {.size = {5, 6.5}, .glass = stuff::lamplight});
}

void chimney(Model& model, Vec3 mouth, double from, double width, const Material& material) {
  // `from` is a height in the model, not a length. From 30 to a mouth at 60 the stack ends at 59,
  // inside the cap that spans 57 to 60.
  model.box({mouth.x, mouth.y, from}, {width, width, mouth.z - from - 1}, masonry(material.color, 0.65));
  model.box(mouth.raised(-3), {width + 2.4, width + 2.4, 3}, mottled(material.color.darker(0.12)));
  // A thin dark plate on top of the cap stands in for the opening.
  model.box(mouth, {width - 2, width - 2, 0.2}, stuff::darkness);
}

}  // namespace brisolt::art::iso
