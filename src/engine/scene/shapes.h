#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace brisolt {

struct ShapeStyle {
  Color fill = white;
  Color stroke = white;
  double stroke_width = 0;   ///< Centred on the outline.
  double corner_radius = 0;  ///< For rectangles.
};

/// A filled outline. `set_color` changes the fill; a transparent fill can still be touched.
class Shape : public Node {
 public:
  Shape();
  Shape(Stage& stage, const ShapeStyle& style);

  void set_stroke(Color color, double width);

  Drawing drawing() const override;

 private:
  double overhang() const override;

  Color stroke_;
  double stroke_width_ = 0;
  double corner_radius_ = 0;
};

class Rect : public Shape {
 public:
  Rect();
  Rect(Stage& stage, Size size, const ShapeStyle& style);
};

class Circle : public Shape {
 public:
  Circle();
  Circle(Stage& stage, double radius, const ShapeStyle& style);

  bool covers(Point local) const override;
  Drawing drawing() const override;
};

/// A simple polygon, convex or not. The centre of the box around its corners comes to lie at its position.
class Polygon : public Shape {
 public:
  Polygon();
  Polygon(Stage& stage, std::vector<Point> corners, const ShapeStyle& style);

  bool covers(Point local) const override;
  Drawing drawing() const override;

 private:
  std::vector<Point> corners_;  ///< In fractions of the size, from the centre.
  std::vector<int> triangles_;
};

/// Joined segments. The points are offsets from its position, which is (0, 0) at first; it has no anchor.
class Line : public Node {
 public:
  Line();
  Line(Stage& stage, std::vector<Point> points, Color color, double thickness);

  void set_points(std::vector<Point> points);

  Bounds local_bounds() const override;
  bool covers(Point local) const override;
  Drawing drawing() const override;

 private:
  Size measure() const override;
  Point pivot() const override;
  double overhang() const override;

  std::vector<Point> points_;
  double thickness_ = 0;
};

}  // namespace brisolt
