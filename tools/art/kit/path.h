#pragma once

#include <string_view>
#include <vector>

#include "art/kit/geometry.h"

namespace brisolt::art {

/// An outline made of lines and curves. A plain value: build it once, then fill, stroke or clip with it.
class Path {
 public:
  enum class Verb { move, line, curve, close };
  struct Step {
    Verb verb;
    Point to, control1, control2;
  };

  Path& move(Point to);
  /// Starts the path if it is empty.
  Path& line(Point to);
  Path& quad(Point control, Point to);
  Path& curve(Point control1, Point control2, Point to);
  /// Joined by a line to what came before. Runs anticlockwise when `to` is below `from`.
  Path& arc(Point center, Point radii, double from, double to);
  Path& close();
  Path& add(const Path& other);

  /// Where its figures overlap they cancel out, so `other` becomes a hole.
  Path with_hole(const Path& other) const;
  Path moved(Point by) const;
  Path scaled(double factor, Point about = {}) const { return stretched({factor, factor}, about); }
  Path stretched(Point factors, Point about = {}) const;
  Path rotated(double angle, Point about = {}) const;
  /// Left and right swapped about the vertical line at `x`.
  Path mirrored(double x) const { return stretched({-1, 1}, {x, 0}); }
  /// As large as fits in the box, centred, keeping its proportions.
  Path fitted(Box box) const;
  /// Every point passed through `map`: for skews, projections and gentle warps.
  Path mapped(const auto& map) const {
    Path result = *this;
    for (Step& step : result.steps_) step = {step.verb, map(step.to), map(step.control1), map(step.control2)};
    return result;
  }

  Box bounds() const;
  const std::vector<Step>& steps() const { return steps_; }
  bool has_holes() const { return has_holes_; }

 private:
  std::vector<Step> steps_;
  bool has_holes_ = false;
};

Path rect(Box box);
Path rounded(Box box, double radius);
Path ellipse(Point center, double radius_x, double radius_y);
Path ellipse(Box box);
Path circle(Point center, double radius);
Path segment(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
/// An open curve through the points.
Path spline(const std::vector<Point>& points);
/// A closed curve through the points.
Path blob(const std::vector<Point>& points);
/// Its first point is straight up.
Path star(Point center, int points, double outer_radius, double inner_radius);
/// From SVG path data, such as "M0 0h10l-5 8z".
Path svg(std::string_view data);

}  // namespace brisolt::art
