/*
 * Turns outlines and joined segments into nodes that can be measured, touched and drawn.
 * Constructors cap the numbers given and set the natural size; afterwards `covers` answers touches
 * and `drawing` hands over a description to be drawn. Circles and polygons are tested in fractions
 * of their size, so they follow any resizing without being rebuilt. A line instead keeps its
 * points as offsets and derives its size from them.
 */
#include "engine/scene/shapes.h"

#include "engine/scene/boxes.h"
#include "engine/scene/drawing.h"
#include "engine/scene/numbers.h"
#include "engine/scene/polygons.h"

namespace brisolt {

namespace {

std::vector<Point> tamed_points(std::vector<Point> points) {
  for (Point& point : points) point = tamed(point);
  return points;
}

/// An offset from the centre, in fractions of the size.
Point in_fractions(Point offset, Size size) {
  // A side of length 0 gives 0 rather than a division by zero, so a flat shape stays centred on
  // that axis.
  return {size.width > 0 ? offset.x / size.width : 0, size.height > 0 ? offset.y / size.height : 0};
}

}  // namespace

Shape::Shape() = default;

Shape::Shape(Stage& stage, const ShapeStyle& style) : Node(stage), corner_radius_(tamed_length(style.corner_radius)) {
  set_color(style.fill);
  set_stroke(style.stroke, style.stroke_width);
}

void Shape::set_stroke(Color color, double width) {
  stroke_ = tamed(color);
  stroke_width_ = tamed_length(width);
  // The stroke's width enters `overhang`, so the room the node takes up must be worked out again,
  // not just its look.
  geometry_changed();
}

Drawing Shape::drawing() const {
  return {ShapeDrawing{.stroke = stroke_, .stroke_width = stroke_width_, .corner_radius = corner_radius_}};
}

// Half the stroke lies outside the outline, and at a sharp corner its mitre reaches further by up
// to the limit's factor.
double Shape::overhang() const { return stroke_width_ / 2 * mitre_limit; }

Rect::Rect() = default;

Rect::Rect(Stage& stage, Size size, const ShapeStyle& style) : Shape(stage, style) { set_natural_size(size); }

Circle::Circle() = default;

Circle::Circle(Stage& stage, double radius, const ShapeStyle& style) : Shape(stage, style) {
  set_natural_size({radius * 2, radius * 2});
}

bool Circle::covers(Point local) const {
  // In fractions, any ellipse becomes a circle of radius 0.5. At 100 by 50, the point (30, 15)
  // becomes (0.3, 0.3), about 0.42 from the centre and inside; (40, 20) becomes (0.4, 0.4), about
  // 0.57 and outside.
  return Shape::covers(local) && distance({}, in_fractions(local, size())) <= 0.5;
}

Drawing Circle::drawing() const {
  // The base call always yields a `ShapeDrawing`, so `std::get` cannot throw here.
  auto shape = std::get<ShapeDrawing>(Shape::drawing().content);
  shape.form = ShapeDrawing::Form::ellipse;
  return {shape};
}

Polygon::Polygon() = default;

Polygon::Polygon(Stage& stage, std::vector<Point> corners, const ShapeStyle& style)
    : Shape(stage, style), corners_(tamed_points(std::move(corners))) {
  // Only neighbouring repeats go, as they would make edges without length. A last corner that
  // repeats the first is not its neighbour in the list, so the next line drops it.
  corners_.erase(std::unique(corners_.begin(), corners_.end()), corners_.end());
  if (corners_.size() > 1 && corners_.front() == corners_.back()) corners_.pop_back();
  const Bounds box = box_around(corners_);
  for (Point& corner : corners_) corner = in_fractions(corner - box.center(), box.size());
  // The indices refer to the cleaned list, so this must follow the removals. Resizing merely
  // stretches the fractions, so the triangles stay valid and are cut only once.
  triangles_ = triangulate(corners_);
  set_natural_size(box.size());
}

bool Polygon::covers(Point local) const {
  return Shape::covers(local) && polygon_contains(corners_, in_fractions(local, size()));
}

Drawing Polygon::drawing() const {
  auto shape = std::get<ShapeDrawing>(Shape::drawing().content);
  shape.form = ShapeDrawing::Form::polygon;
  shape.corners = corners_;
  shape.triangles = triangles_;
  return {shape};
}

Line::Line() = default;

Line::Line(Stage& stage, std::vector<Point> points, Color color, double thickness)
    : Node(stage), thickness_(tamed_length(thickness)) {
  set_color(color);
  set_points(std::move(points));
}

void Line::set_points(std::vector<Point> points) {
  points_ = tamed_points(std::move(points));
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  // Both the box and the natural size are computed from the points, so new points change the
  // layout.
  geometry_changed();
}

Bounds Line::local_bounds() const { return box_around(points_); }

bool Line::covers(Point local) const {
  const auto near = [&](Point from, Point to) { return distance_to_segment(local, from, to) <= thickness_ / 2; };
  // The search for a matching pair of neighbours serves as a walk over the segments. Fewer than
  // two points form no pair, so such a line is never hit.
  return std::ranges::adjacent_find(points_, near) != points_.end();
}

Drawing Line::drawing() const { return {LineDrawing{points_, thickness_}}; }

Size Line::measure() const { return local_bounds().size(); }

// The origin of the offsets lies at the position, so adding points does not shift those already
// there.
Point Line::pivot() const { return {}; }

double Line::overhang() const { return thickness_ / 2 * mitre_limit; }

}  // namespace brisolt
