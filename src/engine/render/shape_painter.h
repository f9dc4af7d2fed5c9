#pragma once

#include <span>
#include <vector>

#include "engine/render/pen.h"
#include "engine/scene/drawing.h"

namespace brisolt {

/// Cuts shapes and lines into quads. Their edges are smoothed by a fringe, one pixel wide, that fades out.
class ShapePainter {
 public:
  /// `map` takes the node's coordinates to pixels.
  ShapePainter(Pen pen, const Region& white, const Affine& map, double alpha);

  void paint(const ShapeDrawing& shape, const Bounds& box, Color fill);
  void paint(const LineDrawing& line, Color color);

 private:
  /// A curve that runs beside the path, `offset` pixels further out.
  struct Edge {
    double offset = 0;
    Pixel color;
  };

  void trace_outline(const ShapeDrawing& shape, const Bounds& box);
  void trace_rounded(const Bounds& box, Size radius);
  void find_normals(bool closed);

  void fill_upright(const Bounds& pixels, Color color);
  void fill_path(std::span<const int> triangles, Pixel color);
  void stroke_path(double width, Color color);
  void band(const Edge& inner, const Edge& outer);
  Vertex beside(std::size_t index, const Edge& edge) const;

  Pen pen_;
  Region white_;
  Affine map_;
  double alpha_;
  std::vector<Point> path_;     ///< In pixels.
  std::vector<Point> normals_;  ///< Outwards, and longer at corners.
  bool closed_ = true;
};

}  // namespace brisolt
