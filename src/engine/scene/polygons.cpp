/*
 * Supplies the plane geometry behind shapes: cutting a polygon into triangles for drawing, and
 * testing points against polygons and segments for touch. `triangulate` takes the turning
 * direction from `winding` and passes it to `is_ear`, so that corners may be listed either way
 * round. Nothing is kept between calls.
 */
#include "engine/scene/polygons.h"

#include <numeric>

namespace brisolt {

namespace {

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

/// Whether the triangle bends the polygon's way and holds no other corner that is still open.
bool is_ear(std::span<const Point> corners, std::span<const int> open, std::array<int, 3> triangle, double turn) {
  const Point a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
  // A corner in line with its neighbours gives 0 and passes, so it is cut off as a flat triangle.
  if (turn * cross(b - a, c - b) < 0) return false;
  return std::ranges::none_of(open, [&](int index) {
    const Point p = corners[index];
    // Skips the triangle's own corners, and others at the very same place, which would otherwise
    // count as inside.
    if (p == a || p == b || p == c) return false;
    return turn * cross(b - a, p - a) >= 0 && turn * cross(c - b, p - b) >= 0 && turn * cross(a - c, p - c) >= 0;
  });
}

}  // namespace

// Sums twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, hence
// 1; no corners at all also give 1.
double winding(std::span<const Point> corners) {
  double area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) area += cross(corners[i], corners[(i + 1) % corners.size()]);
  return area >= 0 ? 1 : -1;
}

std::vector<int> triangulate(std::span<const Point> corners) {
  const double turn = winding(corners);
  std::vector<int> open(corners.size());
  std::iota(open.begin(), open.end(), 0);
  std::vector<int> triangles;
  // `misses` counts the corners tried since the last cut. A whole round without an ear ends the
  // loop, which a polygon that crosses itself could otherwise keep running.
  for (std::size_t at = 0, misses = 0; open.size() >= 3 && misses < open.size(); at %= open.size()) {
    const std::array triangle{open[(at + open.size() - 1) % open.size()], open[at], open[(at + 1) % open.size()]};
    if (is_ear(corners, open, triangle, turn)) {
      triangles.insert(triangles.end(), triangle.begin(), triangle.end());
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

bool polygon_contains(std::span<const Point> corners, Point point) {
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point from = corners[i], to = corners[(i + 1) % corners.size()];
    // Counting only one end of an edge as level with the point lets a shared corner count once. It
    // also skips level edges, whose height would be a zero divisor below.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if (point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
  }
  return inside;
}

double distance_to_segment(Point point, Point from, Point to) {
  const Point way = to - from;
  // Clamping picks the nearer end for a point beyond the segment: from (0,0) to (10,0), x = 15
  // gives 1.5, taken as 1. A segment without length has no direction to divide by, so its start is
  // used.
  const double share = way == Point{} ? 0 : std::clamp(dot(point - from, way) / dot(way, way), 0.0, 1.0);
  return distance(point, from + way * share);
}

}  // namespace brisolt
