/*
 * Turns a shape or line into quads that sample plain white and take their colour from their
 * vertices. Upright sharp rectangles are filled as one box snapped to pixels. Everything else is
 * traced into `path_` in pixels, given a normal for each point, and then filled or stroked as
 * bands that run beside the path. Tracing must come before `find_normals`, and that before any
 * band. Both lists are only added to, so a painter serves for one traced shape or line.
 */
#include "engine/render/shape_painter.h"

#include <numbers>

#include "engine/scene/boxes.h"
#include "engine/scene/numbers.h"
#include "engine/scene/polygons.h"

namespace brisolt {

namespace {

constexpr double half_pixel = 0.5;

/// Keeps a quarter circle within a tenth of a pixel of its true course.
int segments_for(double radius) { return std::clamp(round_to_int(std::sqrt(radius) * 1.8), 2, 64); }

// With y pointing down, a step to the right gives a vector pointing up. Points that coincide give
// a zero vector instead of a division by zero.
Point left_of(Point from, Point to) {
  const double length = distance(from, to);
  return length > 1e-9 ? Point{to.y - from.y, from.x - to.x} / length : Point{};
}

/// Moves both ends onto the edges of pixels, at least one pixel apart. Returns the share of it that they covered.
double snap(double& low, double& high) {
  // The length must be taken before the ends move. From 10.3 to 10.6 the ends become 10 and 11,
  // and the share is 0.3.
  const double length = high - low;
  low = std::floor(low + half_pixel);
  high = std::max(std::floor(high + half_pixel), low + 1);
  return tamed_fraction(length);
}

}  // namespace

ShapePainter::ShapePainter(Pen pen, const Region& white, const Affine& map, double alpha)
    : pen_(pen), white_(white), map_(map), alpha_(alpha) {
  pen_.state.texture = white.texture;
}

void ShapePainter::paint(const ShapeDrawing& shape, const Bounds& box, Color fill) {
  const bool filled = fill.a > 0 && box.width() > 0 && box.height() > 0;
  const bool stroked = shape.stroke_width > 0 && shape.stroke.a > 0;
  // Without a fringe, boxes that lie edge to edge show no seam.
  const bool crisp = shape.form == ShapeDrawing::Form::rectangle && shape.corner_radius == 0 && map_.upright();
  if (filled && crisp) fill_upright(map_(box), fill);
  // A crisp fill is finished by now, and only a stroke or an uncrisp fill needs the path.
  if (!stroked && (crisp || !filled)) return;
  trace_outline(shape, box);
  find_normals(true);
  if (filled && !crisp) fill_path(shape.triangles, to_pixel(fill, alpha_));
  if (stroked) stroke_path(shape.stroke_width, shape.stroke);
}

void ShapePainter::paint(const LineDrawing& line, Color color) {
  for (const Point point : line.points) path_.push_back(map_(point));
  find_normals(false);
  stroke_path(line.thickness, color);
}

void ShapePainter::trace_outline(const ShapeDrawing& shape, const Bounds& box) {
  // Corners may not take up more than half a side: a radius of 20 in a box of 100 by 30 becomes
  // 15.
  const double radius = std::min({shape.corner_radius, box.width() / 2, box.height() / 2});
  switch (shape.form) {
    case ShapeDrawing::Form::rectangle: return trace_rounded(box, {radius, radius});
    case ShapeDrawing::Form::ellipse: return trace_rounded(box, {box.width() / 2, box.height() / 2});
    case ShapeDrawing::Form::polygon:
      // Corners are measured from the middle of the box. Each is added, even if it repeats the
      // last, because the triangles refer to them by index.
      for (const Point corner : shape.corners) path_.push_back(map_(point_in(box, corner + Point{0.5, 0.5})));
  }
}

void ShapePainter::trace_rounded(const Bounds& box, Size radius) {
  constexpr double same_point = 1e-3;
  const Scale stretch = map_.stretch();
  const double pixels = std::max(radius.width * stretch.x, radius.height * stretch.y);
  // The radius is measured in pixels after the map, so enlarged curves get more steps: 100 pixels
  // give 18 for each quarter.
  const int segments = segments_for(pixels);
  const Bounds hubs{box.left + radius.width, box.top + radius.height, box.right - radius.width,
                    box.bottom - radius.height};
  // The order, from the bottom right corner, matches angles that grow clockwise with y pointing
  // down.
  const std::array<Point, 4> clockwise{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int step = 0; step <= segments; ++step) {
      const double angle = (quarter + static_cast<double>(step) / segments) * std::numbers::pi / 2;
      const Point spoke{std::cos(angle) * radius.width, std::sin(angle) * radius.height};
      const Point point = map_(point_in(hubs, clockwise[quarter]) + spoke);
      // With a radius of 0 all points of a quarter coincide, and this leaves a single corner.
      if (path_.empty() || distance(point, path_.back()) > same_point) path_.push_back(point);
    }
  }
  if (distance(path_.front(), path_.back()) <= same_point) path_.pop_back();
}

void ShapePainter::find_normals(bool closed) {
  closed_ = closed;
  const std::size_t count = path_.size();
  const double outwards = winding(path_);
  normals_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    Point before = left_of(path_[(i + count - 1) % count], path_[i]);
    Point after = left_of(path_[i], path_[(i + 1) % count]);
    // An open path has no neighbour beyond its ends, where the wrapped index would reach for the
    // opposite end.
    if (!closed && i == 0) before = after;
    if (!closed && i + 1 == count) after = before;
    const Point mean = (before + after) / 2;
    const double square = mean.x * mean.x + mean.y * mean.y;
    // Dividing by the squared length makes a mitre, which moves both edges out by exactly 1:
    // normals (0, -1) and (1, 0) have the mean (0.5, -0.5) and give (1, -1). The lower bound on
    // the square keeps sharp corners from growing longer than `mitre_limit`.
    normals_.push_back(mean * (outwards / std::max(square, 1 / (mitre_limit * mitre_limit))));
  }
}

void ShapePainter::fill_upright(const Bounds& pixels, Color color) {
  // The margin of two pixels keeps the cut sides out of sight once they have been snapped.
  Bounds box = intersection(pixels, grown(pen_.state.scissor, 2));
  if (is_nowhere(box)) return;
  const double across = snap(box.left, box.right), down = snap(box.top, box.bottom);
  pen_.stamp(white_, box, {}, to_pixel(color, alpha_ * across * down));
}

void ShapePainter::fill_path(std::span<const int> triangles, Pixel color) {
  // The full colour stops half a pixel inside the outline and the fringe ends half a pixel
  // outside, so the fade is centred on the true edge.
  const Edge inside{-half_pixel, color};
  const auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
    pen_.list.add(pen_.state, {beside(a, inside), beside(b, inside), beside(c, inside), beside(c, inside)});
  };
  // Rounded boxes and ellipses are convex, and bring no triangles of their own.
  for (std::size_t i = 2; triangles.empty() && i < path_.size(); ++i) triangle(0, i - 1, i);
  // The indices come in threes and must each name a point of the path.
  for (std::size_t i = 0; i < triangles.size(); i += 3) triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
  band(inside, {half_pixel, {}});
}

void ShapePainter::stroke_path(double width, Color color) {
  const Scale stretch = map_.stretch();
  // An uneven stretch is averaged: factors of 2 and 8 make a width of 1 into 4 pixels.
  const double pixels = width * std::sqrt(stretch.x * stretch.y);
  // A stroke thinner than a pixel gets fainter instead.
  const Pixel ink = to_pixel(color, alpha_ * tamed_fraction(pixels));
  // Four pixels give a core of 1.5 on either side, with fringes out to 2.5. At one pixel or less
  // the core is 0 and the two fringes meet in the middle.
  const double core = std::max(pixels - 1, 0.0) / 2;
  band({-core - 1, {}}, {-core, ink});
  if (core > 0) band({-core, ink}, {core, ink});
  band({core, ink}, {core + 1, {}});
}

void ShapePainter::band(const Edge& inner, const Edge& outer) {
  const std::size_t count = path_.size();
  // A closed path has as many stretches as points, an open one a stretch less.
  for (std::size_t from = 0; from + (closed_ ? 0 : 1) < count; ++from) {
    const std::size_t to = (from + 1) % count;
    pen_.list.add(pen_.state, {beside(from, inner), beside(to, inner), beside(to, outer), beside(from, outer)});
  }
}

Vertex ShapePainter::beside(std::size_t index, const Edge& edge) const {
  return vertex(path_[index] + normals_[index] * edge.offset, white_.area.left, white_.area.top, edge.color);
}

}  // namespace brisolt
