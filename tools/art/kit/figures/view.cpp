/*
 * Renders a figure model onto a canvas with a small software rasteriser. The shadow goes down
 * first, as a blurred mask of the flattened triangles. Then the vertices are turned into screen
 * space and the triangles scanned into a depth grid finer than the pixels. Colours are worked out
 * only when a pixel is asked for, from the nearest triangle's blended normals and materials, with
 * ink added where depth jumps or the silhouette ends. Depth grows towards the eye and is scaled
 * like x and y, so it can be compared with line widths.
 */
#include "art/kit/figures/view.h"

#include "art/kit/mask.h"
#include "art/kit/random.h"

namespace brisolt::art::figures {
namespace {

constexpr double kRise = 0.5;  // The sine of the camera's angle above the ground.
// The cosine that goes with `kRise`. Change both together, or directions stop keeping their length
// and the lighting shifts with them.
constexpr double kUpright = 0.866;
constexpr int kSamples = 2;  // To a pixel, each way.
// Marks an empty sample. It is compared for exact equality, so it must be stored and returned
// unaltered.
constexpr float kNothing = -1e9F;
// Points towards the light and is about 1 long, so its product with a unit normal stays within
// about -1 to 1.
constexpr Vec kSun{-0.6, -0.6, 0.53};  // In screen axes, z towards the eye.

/// Turns model space into the screen's: x right, y down, z towards the eye.
class Camera {
 public:
  explicit Camera(const View& view) : view_(view), turn_(polar(yaw_for(view.heading), 1)) {}

  // At heading 0, a unit ahead becomes {0, -0.5, -0.866}: up the screen and away from the eye. A
  // unit of height becomes {0, -0.866, 0.5}.
  Vec direction(Vec v) const {
    const double away = v.y * turn_.x - v.x * turn_.y;
    return {v.x * turn_.x + v.y * turn_.y, -away * kRise - v.z * kUpright, v.z * kRise - away * kUpright};
  }
  Vec place(Vec v) const { return direction(v) * view_.scale + Vec{view_.at.x, view_.at.y, 0}; }
  // Flattens the point to the ground and slides it right by a fifth of its height; points below
  // the ground do not slide.
  Vec shadow(Vec v) const { return place({v.x, v.y, 0}) + Vec{0.2, 0, 0} * (std::max(v.z, 0.0) * view_.scale); }

 private:
  View view_;
  Point turn_;
};

double twice_area(Vec a, Vec b, Vec c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Calls `visit(x, y, weights of the corners)` for each cell of a grid whose centre the triangle covers.
void scan(Vec a, Vec b, Vec c, int width, int height, const auto& visit) {
  const double area = twice_area(a, b, c);
  // A triangle seen edge-on covers nothing and would make `share` divide by zero.
  if (std::abs(area) < 1e-9) return;
  // The first cell whose centre is not before `low`: 2.3 gives cell 2, with its centre at 2.5, and
  // 2.6 gives cell 3. It never goes below 0, which keeps the scan on the grid.
  const auto first = [](double low) { return std::max(0, static_cast<int>(std::ceil(low - 0.5))); };
  const double right = std::min<double>(std::max({a.x, b.x, c.x}), width);
  const double bottom = std::min<double>(std::max({a.y, b.y, c.y}), height);
  const int left = first(std::min({a.x, b.x, c.x}));
  const double share = 1 / area;
  for (int y = first(std::min({a.y, b.y, c.y})); y + 0.5 <= bottom; ++y) {
    for (int x = left; x + 0.5 <= right; ++x) {
      const Vec centre{x + 0.5, y + 0.5, 0};
      // Dividing by the signed area makes the weights positive inside for either winding, so back
      // faces are scanned too.
      const double u = twice_area(centre, b, c) * share;
      const double v = twice_area(a, centre, c) * share;
      // The tiny slack lets a centre on a shared edge count for both triangles, where rounding
      // might otherwise leave a hole.
      if (u >= -1e-9 && v >= -1e-9 && u + v <= 1 + 1e-9) visit(x, y, Vec{u, v, 1 - u - v});
    }
  }
}

/// Three tones with soft steps between them, as a painter would lay them.
Color lit_color(Material material, Vec normal, Point grain) {
  const Color base = material.color;
  if (material.finish == Finish::glow) return base.lighter(0.55 * smoothstep(0.55, 1, normal.z));
  double light = normal.dot(kSun);
  // The noise is taken at the material's grain rather than the screen position, so the texture
  // moves with the surface.
  if (material.finish == Finish::rough) light += 0.5 * (noise({grain.x * 13, grain.y * 7}) - 0.5);
  const double shade = 1 - smoothstep(0.08, 0.3, light);
  // A sharp step between light 0.3 and 0.08 gives the shadow tone, and a broad one adds gentle
  // falloff. Fully turned away, the colour darkens by 0.27 + 0.16 = 0.43.
  const Color color = base.darker(0.27 * shade + 0.16 * (1 - smoothstep(-0.6, 0.7, light)));
  if (material.finish == Finish::metal) return color.lighter(0.7 * smoothstep(0.8, 0.9, light));
  return color.lighter(0.17 * smoothstep(0.66, 0.8, light));
}

/// The model as a grid of samples, each knowing the nearest triangle over it.
class Samples {
 public:
  Samples(const Model& model, const View& view, Box area)
      : model_(model),
        camera_(view),
        line_(view.outline * kSamples),
        width_(static_cast<int>(area.w) * kSamples),
        height_(static_cast<int>(area.h) * kSamples),
        samples_(static_cast<std::size_t>(width_) * height_) {
    // Every vertex must be placed before any triangle is added, since `add` looks corners up by
    // index.
    for (const auto& vertex : model.vertices()) {
      places_.push_back((camera_.place(vertex.at) - Vec{area.x, area.y, 0}) * kSamples);
    }
    for (std::size_t i = 0; i < model.triangles().size(); ++i) add(static_cast<int>(i));
    // Eight offsets around a circle one outline wide, rounded to whole samples: an outline of 1.2
    // gives a radius of 2.4 and offsets such as {2, 0} and {2, 2}.
    for (std::size_t i = 0; i < ring_.size(); ++i) {
      const Point offset = polar(tau * static_cast<double>(i) / ring_.size(), line_);
      ring_[i] = {static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y))};
    }
  }

  Color pixel(int x, int y) const {
    Color sum;
    for (int i = 0; i < kSamples * kSamples; ++i) {
      const Color c = color(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
      // Colours are weighted by their opacity, so empty samples thin the edge without tinting it:
      // two ink samples of four give pure ink at half opacity.
      sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
    }
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSamples * kSamples)} : sum;
  }

 private:
  struct Sample {
    float depth = kNothing;
    int triangle = 0;
    float u = 0, v = 0;
  };

  void add(int triangle) {
    const auto [a, b, c] = model_.triangles()[triangle];
    const auto& vertices = model_.vertices();
    const Vec depths{places_[a].z, places_[b].z, places_[c].z};
    const Vec heights{vertices[a].at.z, vertices[b].at.z, vertices[c].at.z};
    scan(places_[a], places_[b], places_[c], width_, height_, [&](int x, int y, Vec weights) {
      Sample& sample = samples_[y * width_ + x];
      const auto depth = static_cast<float>(depths.dot(weights));
      // The nearest surface wins, and a tie keeps the earlier triangle. The height is tested per
      // sample, so a triangle that crosses the ground is cut off along it.
      if (depth <= sample.depth || heights.dot(weights) < 0) return;
      sample = {depth, triangle, static_cast<float>(weights.x), static_cast<float>(weights.y)};
    });
  }

  float depth(int x, int y) const {
    // Neighbours beyond the grid count as empty, so callers may probe past its edges.
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? samples_[y * width_ + x].depth : kNothing;
  }

  /// How far something beside the sample stands out in front of the slope that the sample lies on.
  double step_up(int x, int y, int dx, int dy) const {
    // Subtracts the rise already seen on the opposite side, so an even slope gives 0 and only a
    // real step remains. The clamp limits that allowance to 3 per sample, which matters when the
    // opposite side is empty.
    const double here = depth(x, y);
    return depth(x + dx, y + dy) - here -
           std::clamp(here - depth(x - dx, y - dy), 0.0, 3 * std::abs(dx) + 3.0 * std::abs(dy));
  }

  Color color(int x, int y) const {
    if (x >= width_ || y >= height_) return {};
    if (depth(x, y) == kNothing) {
      // The outer outline lies on empty samples, outside the shape; that is why bounds have to
      // grow by the outline.
      const bool beside = std::ranges::any_of(ring_, [&](auto o) { return depth(x + o[0], y + o[1]) != kNothing; });
      return beside ? palette::ink : Color{};
    }
    double step = 0;
    // Inner lines probe at three quarters of the ring, with whole-number division, so an offset of
    // 2 becomes 1.
    for (const auto [dx, dy] : ring_) step = std::max(step, step_up(x, y, dx * 3 / 4, dy * 3 / 4));
    // Looks up and to the left, towards the light, for something standing in front. With a line of
    // 2.4 the probe is {-3, -5}, and the darkening begins at a step of 4.8.
    const int reach = static_cast<int>(2.4 * line_);
    const double overshadowed = smoothstep(2 * line_, 8 * line_, step_up(x, y, -reach * 2 / 3, -reach));
    const Color surface = surface_color(samples_[y * width_ + x]).darker(0.2 * overshadowed);
    return mix(surface, palette::ink, 0.8 * smoothstep(1.2 * line_, 4 * line_, step));
  }

  Color surface_color(const Sample& sample) const {
    const auto [i, j, k] = model_.triangles()[sample.triangle];
    const auto &a = model_.vertices()[i], &b = model_.vertices()[j], &c = model_.vertices()[k];
    const double u = sample.u, v = sample.v, w = 1 - u - v;
    // Corners that run clockwise on the screen show the triangle's back. Flipping the normal
    // lights that side properly, as for the inside of a cape.
    const double facing = twice_area(places_[i], places_[j], places_[k]) < 0 ? 1 : -1;
    const Vec normal = camera_.direction(a.normal * u + b.normal * v + c.normal * w).unit() * facing;
    // The nested mixes equal `a * u + b * v + c * w`; the floor guards the division at corner c,
    // where `u + v` is 0. A finish cannot be blended, so the first corner's is used.
    const Color color = mix(mix(a.material.color, b.material.color, v / std::max(u + v, 1e-9)), c.material.color, w);
    return lit_color({color, a.material.finish}, normal, a.grain * u + b.grain * v + c.grain * w);
  }

  const Model& model_;
  Camera camera_;
  double line_;
  int width_, height_;
  std::vector<Sample> samples_;
  std::vector<Vec> places_;
  std::array<std::array<int, 2>, 8> ring_{};
};

Box extent(const Model& model, const auto& project) {
  Point low{1e9, 1e9}, high{-1e9, -1e9};
  for (const auto& vertex : model.vertices()) {
    // Parts below the ground are not drawn, so they count as lying on it.
    const Vec at = project(Vec{vertex.at.x, vertex.at.y, std::max(vertex.at.z, 0.0)});
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The whole pixels of the canvas within `margin` of the box.
Box pixels_near(Box box, double margin, const Canvas& canvas) {
  // Rounds outwards, then clips to the canvas: with margin 1, a box from 10.4 to 20.2 covers
  // pixels 9 up to 22.
  const double left = std::max(0.0, std::floor(box.x - margin));
  const double top = std::max(0.0, std::floor(box.y - margin));
  return {left, top, std::max(0.0, std::min<double>(canvas.width(), std::ceil(box.right() + margin)) - left),
          std::max(0.0, std::min<double>(canvas.height(), std::ceil(box.bottom() + margin)) - top)};
}

void fill_pixels(Canvas& canvas, Box area, const auto& color_at) {
  canvas.shade(rect(area), [&](Point at) {
    const Point within{at.x - area.x, at.y - area.y};
    // Tested before the casts, which would truncate -0.3 to cell 0.
    if (within.x < 0 || within.y < 0 || within.x >= area.w || within.y >= area.h) return Color{};
    return color_at(static_cast<int>(within.x), static_cast<int>(within.y));
  });
}

void draw_shadow(Canvas& canvas, const Model& model, const View& view) {
  const Camera camera(view);
  const double blur = 2.5 * view.outline;
  // The margin of twice the blur, 6 pixels at the default outline, leaves room for the soft edge.
  const Box area = pixels_near(extent(model, [&](Vec v) { return camera.shadow(v); }), 2 * blur, canvas);
  if (area.w < 1 || area.h < 1) return;
  std::vector<Vec> places;
  for (const auto& vertex : model.vertices()) places.push_back(camera.shadow(vertex.at) - Vec{area.x, area.y, 0});
  Mask mask(static_cast<int>(area.w), static_cast<int>(area.h));
  for (const auto [a, b, c] : model.triangles()) {
    if (std::max({model.vertices()[a].at.z, model.vertices()[b].at.z, model.vertices()[c].at.z}) < 0) continue;
    // Sets rather than adds, so overlapping triangles cast one even shadow.
    scan(places[a], places[b], places[c], mask.width, mask.height, [&](int x, int y, Vec) { mask.at(x, y) = 1; });
  }
  mask = mask.blurred(blur);
  fill_pixels(canvas, area, [&](int x, int y) { return Color{0x141c20, view.shadow * mask.at(x, y)}; });
}

}  // namespace

double yaw_for(double heading) {
  // The ground is foreshortened; making up for all of that would turn faces away too soon.
  const Point on_screen = polar(heading * pi / 180, 1);
  // Heading 45 gives a yaw of about 38 degrees; full compensation would use a factor of 2, the
  // inverse of `kRise`, and give about 27.
  return std::atan2(on_screen.y, on_screen.x * 1.3);
}

Box bounds(const Model& model, const View& view) {
  // The negative inset grows the box to take in the outline. The shadow is not counted.
  return extent(model, [camera = Camera(view)](Vec v) { return camera.place(v); }).inset(-view.outline);
}

void draw(Canvas& canvas, const Model& model, const View& view) {
  // The shadow must come first, so that the model paints over it.
  if (view.shadow > 0) draw_shadow(canvas, model, view);
  const Box area = pixels_near(bounds(model, view), 1, canvas);
  const Samples samples(model, view, area);
  fill_pixels(canvas, area, [&](int x, int y) { return samples.pixel(x, y); });
}

}  // namespace brisolt::art::figures
