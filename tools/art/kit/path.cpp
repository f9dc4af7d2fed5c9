/*
 * Builds outlines as a flat list of steps, then reshapes or measures them. Quadratics, arcs and
 * splines become cubic curves as they are added, so a transform only has to map points. A step
 * stores where it goes but not where it starts, which is the end of the step before it, so the
 * order of calls matters. Builders change the path and return it for chaining, while transforms
 * work on a copy.
 */
#include "art/kit/path.h"

namespace brisolt::art {
namespace {

Point on_curve(Point from, const Path::Step& step, double t) {
  const double s = 1 - t;
  return from * (s * s * s) + step.control1 * (3 * s * s * t) + step.control2 * (3 * s * t * t) + step.to * (t * t * t);
}

/// A Catmull-Rom curve through `point(0)` to `point(spans)`.
Path through(int spans, const auto& point) {
  Path path;
  path.move(point(0));
  for (int i = 0; i < spans; ++i) {
    // A sixth of the chord between a point's two neighbours is the cubic handle that matches the
    // Catmull-Rom tangent. This reads `point(-1)` and `point(spans + 1)`, so the callback must
    // answer one index beyond either end.
    path.curve(point(i) + (point(i + 1) - point(i - 1)) / 6, point(i + 1) - (point(i + 2) - point(i)) / 6,
               point(i + 1));
  }
  return path;
}

}  // namespace

Path& Path::move(Point to) {
  steps_.push_back({Verb::move, to});
  return *this;
}

Path& Path::line(Point to) {
  steps_.push_back({steps_.empty() ? Verb::move : Verb::line, to});
  return *this;
}

Path& Path::quad(Point control, Point to) {
  // Handles two thirds of the way to the control point reproduce the quadratic exactly. The path
  // must not be empty, as its last end point is the start.
  return curve(mix(steps_.back().to, control, 2.0 / 3), mix(to, control, 2.0 / 3), to);
}

Path& Path::curve(Point control1, Point control2, Point to) {
  steps_.push_back({Verb::curve, to, control1, control2});
  return *this;
}

Path& Path::arc(Point center, Point radii, double from, double to) {
  const auto place = [&](Point unit) { return center + Point{unit.x * radii.x, unit.y * radii.y}; };
  // A piece spans at most a quarter turn, since one cubic follows a longer arc poorly. The 1e-9
  // keeps rounding from making five pieces of a full turn, and `max` leaves one for an empty
  // sweep.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (pi / 2) - 1e-9)));
  const double sweep = (to - from) / pieces;
  // About 0.552 for a quarter turn; it takes the sign of the sweep, so arcs can run either way.
  const double handle = 4.0 / 3 * std::tan(sweep / 4);
  line(place(polar(from, 1)));
  for (int i = 0; i < pieces; ++i) {
    const double a = from + sweep * i;
    const double b = a + sweep;
    curve(place(polar(a, 1) + polar(a + pi / 2, handle)), place(polar(b, 1) - polar(b + pi / 2, handle)),
          place(polar(b, 1)));
  }
  return *this;
}

Path& Path::close() {
  if (!steps_.empty()) steps_.push_back({Verb::close, steps_.back().to});
  return *this;
}

Path& Path::add(const Path& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  has_holes_ |= other.has_holes_;
  return *this;
}

Path Path::with_hole(const Path& other) const {
  Path result = *this;
  result.add(other).has_holes_ = true;
  return result;
}

Path Path::moved(Point by) const {
  return mapped([by](Point p) { return p + by; });
}

Path Path::stretched(Point factors, Point about) const {
  return mapped([=](Point p) { return about + Point{(p.x - about.x) * factors.x, (p.y - about.y) * factors.y}; });
}

Path Path::rotated(double angle, Point about) const {
  const Point across = polar(angle, 1);
  const Point down{-across.y, across.x};
  return mapped([=](Point p) { return about + across * (p.x - about.x) + down * (p.y - about.y); });
}

Path Path::fitted(Box box) const {
  const Box own = bounds();
  // Centring first lets the scaling keep the centre in place. An outline of 20 by 10 in a box of
  // 100 by 100 grows by 5, the smaller of 5 and 10.
  return moved(box.center() - own.center()).scaled(std::min(box.w / own.w, box.h / own.h), box.center());
}

Box Path::bounds() const {
  if (steps_.empty()) return {};
  constexpr int samples = 8;
  Point low = steps_.front().to;
  Point high = low;
  Point from = low;
  const auto include = [&](Point p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  };
  for (const Step& step : steps_) {
    // Curves are sampled, because their control points can lie well outside the outline. The box
    // is therefore close rather than exact.
    for (int i = 1; step.verb == Verb::curve && i < samples; ++i) include(on_curve(from, step, 1.0 * i / samples));
    include(from = step.to);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Path rect(Box box) { return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}); }

Path rounded(Box box, double radius) {
  // A radius beyond half the shorter side would make the corners overlap: 20 in a box 30 high
  // becomes 15. The straight sides come from `arc`, which draws a line to its start.
  const double r = std::clamp(radius, 0.0, std::abs(box.shorter()) / 2);
  const Box centers = box.inset(r);
  return Path()
      .arc(centers.at(0, 0), {r, r}, pi, 1.5 * pi)
      .arc(centers.at(1, 0), {r, r}, 1.5 * pi, tau)
      .arc(centers.at(1, 1), {r, r}, 0, pi / 2)
      .arc(centers.at(0, 1), {r, r}, pi / 2, pi)
      .close();
}

Path ellipse(Point center, double radius_x, double radius_y) {
  return Path().arc(center, {radius_x, radius_y}, 0, tau).close();
}

Path ellipse(Box box) { return ellipse(box.center(), box.w / 2, box.h / 2); }

Path circle(Point center, double radius) { return ellipse(center, radius, radius); }

Path segment(Point from, Point to) { return Path().move(from).line(to); }

Path polyline(const std::vector<Point>& points) {
  Path path;
  for (const Point point : points) path.line(point);
  return path;
}

Path polygon(const std::vector<Point>& points) { return polyline(points).close(); }

Path spline(const std::vector<Point>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Clamping lets the end points stand in for their missing neighbours.
  return through(last, [&](int i) { return points[std::clamp(i, 0, last)]; });
}

Path blob(const std::vector<Point>& points) {
  const int count = static_cast<int>(points.size());
  // Wrapping makes index -1 the last point and `count` the first, so the curve ends where it
  // began.
  return through(count, [&](int i) { return points[(i + count) % count]; }).close();
}

Path star(Point center, int points, double outer_radius, double inner_radius) {
  Path path;
  for (int i = 0; i < 2 * points; ++i) {
    path.line(center + polar(pi * i / points - pi / 2, i % 2 == 0 ? outer_radius : inner_radius));
  }
  return path.close();
}

}  // namespace brisolt::art
