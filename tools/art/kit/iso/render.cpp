/*
 * Renders a model by drawing its triangles into two depth maps, one as the eye sees them and one
 * laid out by where their shadows land, and then shading pixels from both. `draw` finds the area
 * that the model touches, cuts it into patches and lets the canvas ask each `Patch` for colours. A
 * `Patch` fills its maps and blurred masks in its constructor; after that they are only read.
 * `draw_yard` stands apart: it works out a patch of ground point by point, without triangles or
 * maps.
 */
#include "art/kit/iso/render.h"

#include "art/kit/iso/depth_map.h"
#include "art/kit/mask.h"
#include "art/kit/random.h"

namespace brisolt::art::iso {
namespace {

constexpr int samples = 2;       // Along each side of a pixel.
constexpr int patch_side = 512;  // Large pictures are rendered in patches, to bound the memory.
// A patch is computed this many pixels larger on each side than it is painted, so that blurs and
// outlines near its edge see their neighbours. Without it, seams would show between patches.
constexpr int patch_margin = 24;

// The sun that casts shadows stands higher than the one that lights surfaces, so that shadows stay inside a picture.
constexpr Vec3 shadow_per_height{0.44, -0.27, -1};
// This and `glint` go into dot products unnormalised, so they must stay close to unit length.
constexpr Vec3 sun{-0.33, 0.6, 0.73};
constexpr Vec3 glint{0.17, 0.7, 0.69};
constexpr Color sunlight{0.56, 0.53, 0.37, 1};
constexpr Color skylight{0.66, 0.67, 0.76, 1};
constexpr Color ground_shade = 0x1c2238;

// Slides a point along the sunray down to z = 0: a point 100 high moves by 44 in x and -27 in y.
Vec3 shadow_of(Vec3 point) { return point + shadow_per_height * point.z; }

/// One rectangle of the canvas, with what the eye and the sun see of the model there.
class Patch {
 public:
  Patch(const Model& model, const View& view, Box area, double top)
      : model_(model),
        view_(view),
        area_(area),
        columns_(static_cast<int>(area.w)),
        rows_(static_cast<int>(area.h)),
        line_(std::max(1, static_cast<int>(std::lround(view.outline * samples)))),
        seen_(columns_ * samples, rows_ * samples),
        sunlit_(static_cast<int>((area.w + top * view.scale * 0.75) * samples),
                static_cast<int>((area.h + top * view.scale * 1.35) * samples)),
        surroundings_(columns_, rows_),
        ground_shadow_(columns_, rows_) {
    // Must come before the blur, which reads both maps.
    rasterise();
    blur_surroundings();
  }

  /// At a point of the canvas.
  Color color_at(Point point) const {
    const int column = static_cast<int>(point.x - area_.x), row = static_cast<int>(point.y - area_.y);
    const Color under = ground_shade.alpha(ground_shadow_.at(column, row) * view_.shadow);
    Color sum{0, 0, 0, 0};
    for (int sample = 0; sample < samples * samples; ++sample) {
      const Color one = sample_color(column * samples + sample % samples, row * samples + sample / samples, under);
      // Colours are weighted by their opacity, so empty samples don't darken an edge: one opaque
      // red sample and three empty ones give pure red at opacity 0.25.
      sum = {sum.r + one.r * one.a, sum.g + one.g * one.a, sum.b + one.b * one.a, sum.a + one.a};
    }
    // With no opacity at all there is nothing to divide by, and the transparent sum is returned.
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (samples * samples)} : sum;
  }

 private:
  Point to_grid(Vec3 point) const { return (view_.to_canvas(point) - Point{area_.x, area_.y}) * samples; }

  std::array<Point, 3> to_grid(const Triangle& triangle) const {
    const auto& [a, b, c] = triangle.corners;
    return {to_grid(a.at), to_grid(b.at), to_grid(c.at)};
  }

  /// The sun's map is laid out by where a point's shadow appears, so it is the ground shadow as well.
  void rasterise() {
    // Counts along with `model_.triangles()`, because `sample_color` uses the stored number to
    // look the triangle up again.
    int index = 0;
    for (const Triangle& triangle : model_.triangles()) {
      const Vec3 a = triangle.corners[0].at, b = triangle.corners[1].at, c = triangle.corners[2].at;
      const std::array heights{a.z, b.z, c.z};
      seen_.draw(index, to_grid(triangle), {a.dot(eye_direction), b.dot(eye_direction), c.dot(eye_direction)}, heights);
      // Height serves as nearness here: of the surfaces on one sunray, the highest is the one that
      // the sun reaches first.
      sunlit_.draw(index, {to_grid(shadow_of(a)), to_grid(shadow_of(b)), to_grid(shadow_of(c))}, heights, heights);
      ++index;
    }
  }

  // How near the bare ground would be in this row of pixels. With the origin at y = 100 and scale
  // 2, canvas y = 140 gives 2 * 40 / 2 = 40 times `eye_direction.x`.
  double ground_nearness(int row) const { return 2 * (area_.y + row - view_.origin.y) / view_.scale * eye_direction.x; }

  /// Whatever lies deeper than its blurred surroundings sits in a nook and gets less light.
  void blur_surroundings() {
    Mask contact(columns_, rows_);
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        const double above = std::max(0.0, seen_.at(column * samples, row * samples).nearness - ground_nearness(row));
        const double caster = sunlit_.at(column * samples, row * samples).nearness;
        surroundings_.at(column, row) = static_cast<float>(above);
        // High casters throw a weaker shadow: full strength up to a height of 30, falling to 0.55
        // from 160 on. Casters no higher than 1 throw none.
        ground_shadow_.at(column, row) = caster > 1 ? static_cast<float>(1 - 0.45 * smoothstep(30, 160, caster)) : 0;
        // Marks what is just in front of the ground; blurred and added below, it darkens the
        // ground around the foot of things.
        contact.at(column, row) = above > 2 && above < 30;
      }
    }
    // The blurs grow with the scale but are capped in pixels, here at 14, so that they stay within
    // `patch_margin`. Raise the two together.
    surroundings_ = surroundings_.blurred(std::min(7 * view_.scale, 14.0));
    ground_shadow_ = ground_shadow_.blurred(std::min(2.4 * view_.scale, 8.0));
    contact = contact.blurred(std::min(6 * view_.scale, 14.0));
    for (std::size_t i = 0; i < contact.values.size(); ++i) {
      // The sum may pass 1, and `color_at` multiplies it by the view's shadow: at the default 0.42
      // the ground shade reaches at most 0.546.
      ground_shadow_.values[i] = std::min(1.3f, ground_shadow_.values[i] + contact.values[i]);
    }
  }

  Color sample_color(int x, int y, Color under) const {
    const DepthMap::Cell cell = seen_.at(x, y);
    const double edge = view_.outline > 0 ? edge_strength(x, y, cell) : 0;
    // Off the model only the line or the ground shadow is left. The stronger opacity wins, so a
    // line is never fainter than the shadow it crosses.
    if (cell.triangle == DepthMap::nothing) return edge > 0 ? palette::ink.alpha(std::max(under.a, 0.9 * edge)) : under;

    const Triangle& triangle = model_.triangles()[cell.triangle];
    // Positive where the blurred surroundings are nearer to the eye than this sample.
    const double nook = surroundings_.at(x / samples, y / samples) - (cell.nearness - ground_nearness(y / samples));
    const Color color = lit_color(triangle.material, surface_at(triangle, {x + 0.5, y + 0.5}), nook);
    return mix(color, palette::ink, 0.62 * edge);
  }

  /// A line runs along the far side of every step in depth. Leaves get a faint one, or a tree would be all line.
  double edge_strength(int x, int y, DepthMap::Cell cell) const {
    // The least jump in nearness that counts as an edge. It grows with the line's width in model
    // units, so that a plain slope is not taken for a step: outline 1 gives 4.2 at scale 1 and 2.9
    // at scale 2.
    const double step = 1.6 + 2.6 * line_ / (samples * view_.scale);
    double strength = 0;
    for (const auto [dx, dy] : {std::array{line_, 0}, {-line_, 0}, {0, line_}, {0, -line_}}) {
      const DepthMap::Cell other = seen_.at(x + dx, y + dy);
      if (other.nearness <= cell.nearness + step || other.triangle == DepthMap::nothing) continue;
      if (model_.triangles()[other.triangle].material.texture != Texture::leaves) return 1;
      // No return here, since a later neighbour may be solid and call for a full line.
      strength = cell.triangle == DepthMap::nothing ? 0.55 : 0.14;
    }
    return strength;
  }

  Vertex surface_at(const Triangle& triangle, Point sample) const {
    const auto [u, v, w] = Weights(to_grid(triangle)).at(sample);
    const auto& [a, b, c] = triangle.corners;
    // A blend of unit normals is shorter than 1, so it is brought back to unit length.
    const Vec3 normal = (a.normal * u + b.normal * v + c.normal * w).unit();
    // A face seen from its back is lit as if it faced the eye. The margin of -0.1 keeps smooth
    // normals at a silhouette from flipping.
    const bool from_behind = normal.dot(eye_direction) < -0.1 && triangle.material.texture != Texture::leaves;
    return {a.at * u + b.at * v + c.at * w, from_behind ? normal * -1 : normal,
            a.texture * u + b.texture * v + c.texture * w, a.overlay * u + b.overlay * v + c.overlay * w};
  }

  double sunshine(const Vertex& surface) const {
    // Steps off the surface, by 1.4 units at scale 1, so that it does not shadow itself.
    const Vec3 probe = surface.at + surface.normal * (0.7 + 0.7 / view_.scale);
    const Point at = to_grid(shadow_of(probe));
    double open = 0;
    // Four taps around the spot soften the shadow's edge; the result is a multiple of a quarter.
    for (const Point tap : {Point{-1.6, -0.5}, {1.6, 0.5}, {0.5, -1.3}, {-0.5, 1.3}}) {
      open += sunlit_.at(static_cast<int>(at.x + tap.x), static_cast<int>(at.y + tap.y)).nearness < probe.z + 1.2;
    }
    return open / 4;
  }

  Color lit_color(const Material& material, const Vertex& surface, double nook) const {
    if (material.glows) return material.color;
    const Vec3 normal = surface.normal;
    Color base = texture_at(material, surface.texture);
    if (surface.overlay > 0) {
      base = mix(base, texture_at(mottled(material.accent), surface.texture), smoothstep(0, 0.04, surface.overlay));
    }
    // Comes after the overlay, so snow covers that too. Slopes with normal.z below 0.35 stay bare,
    // and from 0.6 on they get the full share.
    if (view_.snow > 0) base = mix(base, palette::snow, view_.snow * smoothstep(0.35, 0.6, normal.z));

    // Light reaches a little past the side turned to the sun, and full shadow still keeps a fifth
    // of it.
    const double direct = smoothstep(-0.3, 0.85, normal.dot(sun)) * (0.2 + 0.8 * sunshine(surface));
    // The edges are reversed on purpose: upright faces are darkest at the ground, and the effect
    // is gone at a height of 16.
    const double damp = 0.16 * smoothstep(16, 0, surface.at.z) * (1 - std::abs(normal.z));
    // At the foot of a wall in a nook of 18 or more this comes to 1.03 - 0.27 - 0.16 = 0.6.
    const double open = 1.03 - 0.27 * smoothstep(0, 18, nook) - damp;
    const double sky = 0.95 + 0.07 * normal.z;
    const double shine = material.gloss > 0 ? material.gloss * smoothstep(0.86, 1, normal.dot(glint)) * 0.6 : 0;
    const auto channel = [&](double own, double from_sun, double from_sky) {
      return std::min(1.0, own * (from_sun * direct + from_sky * sky) * open + shine);
    };
    return {channel(base.r, sunlight.r, skylight.r), channel(base.g, sunlight.g, skylight.g),
            channel(base.b, sunlight.b, skylight.b), 1};
  }

  // Held by reference, so the model and the view must outlive the patch and stay unchanged
  // meanwhile.
  const Model& model_;
  const View& view_;
  Box area_;
  // Declared before the maps and masks, which are sized from them: members are initialised in this
  // order.
  int columns_, rows_;
  int line_;  ///< Width of the outline, in samples.
  DepthMap seen_, sunlit_;
  Mask surroundings_, ground_shadow_;
};

/// The pixels that something in `area` of the canvas covers or shades, with room for blur; empty if there are none.
Box touched_area(const Model& model, const View& view, Box area) {
  // The bounds start inside out. If no triangle reaches the area they stay so, the box gets a
  // negative size, and `draw` skips it.
  Point low{1e9, 1e9}, high{-1e9, -1e9};
  const Box reach = area.inset(-patch_margin);
  for (const Triangle& triangle : model.triangles()) {
    Point from{1e9, 1e9}, to{-1e9, -1e9};
    for (const Vertex& corner : triangle.corners) {
      for (const Point point : {view.to_canvas(corner.at), view.to_canvas(shadow_of(corner.at))}) {
        from = {std::min(from.x, point.x), std::min(from.y, point.y)};
        to = {std::max(to.x, point.x), std::max(to.y, point.y)};
      }
    }
    if (to.x < reach.x || to.y < reach.y || from.x > reach.right() || from.y > reach.bottom()) continue;
    low = {std::min(low.x, from.x), std::min(low.y, from.y)};
    high = {std::max(high.x, to.x), std::max(high.y, to.y)};
  }
  const double left = std::max(area.x, std::floor(low.x) - patch_margin),
               top = std::max(area.y, std::floor(low.y) - patch_margin);
  return {left, top, std::min(area.right(), std::ceil(high.x) + patch_margin) - left,
          std::min(area.bottom(), std::ceil(high.y) + patch_margin) - top};
}

}  // namespace

void draw(Canvas& canvas, const Model& model, const View& view) {
  // The highest point of the whole model, not of one patch, since it sets how far the sun's map
  // must extend past a patch.
  double top = 0;
  for (const Triangle& triangle : model.triangles()) {
    for (const Vertex& corner : triangle.corners) top = std::max(top, corner.at.z);
  }
  const Box whole = touched_area(model, view, canvas.box());
  for (double y = whole.y; y < whole.bottom(); y += patch_side) {
    for (double x = whole.x; x < whole.right(); x += patch_side) {
      const Box cell{x, y, std::min<double>(patch_side, whole.right() - x),
                     std::min<double>(patch_side, whole.bottom() - y)};
      // Shrinks the cell to what the model touches, so that empty parts cost no maps.
      const Box area = touched_area(model, view, cell);
      if (area.w <= 0 || area.h <= 0) continue;
      const Patch patch(model, view, area.inset(-patch_margin), top);
      canvas.shade(rect(area), [&](Point point) { return patch.color_at(point); });
    }
  }
}

void draw_yard(Canvas& canvas, const View& view, Vec3 center, Point size, const Material& material, double rounding) {
  const double reach = ((size.x + size.y) / 2 + 12) * view.scale;
  canvas.shade(rect(Box::around(view.to_canvas(center), 2 * reach, reach)), [&](Point point) {
    const Vec3 at = on_ground((point - view.origin) / view.scale) - center;
    // Distance past a rectangle shrunk by `rounding`, which makes round corners. For a width of
    // 100 and rounding 14, x = 50 on the middle line gives 14, so `outside` is 0 right at the
    // edge.
    const Point beyond{std::max(0.0, std::abs(at.x) - size.x / 2 + rounding),
                       std::max(0.0, std::abs(at.y) - size.y / 2 + rounding)};
    const double outside = beyond.length() - rounding;
    if (outside > 6) return Color{};
    // Shifts the edge in and out. Darkening and fading use the same sum, so the dark rim follows
    // the frayed outline.
    const double fray = (noise({at.x / 7, at.y / 7}, {.octaves = 2}) - 0.5) * 10;
    return texture_at(material, {at.x, at.y})
        .darker(0.14 * smoothstep(-7, 1, outside + fray))
        .alpha(smoothstep(2, -1.5, outside + fray));
  });
}

}  // namespace brisolt::art::iso
