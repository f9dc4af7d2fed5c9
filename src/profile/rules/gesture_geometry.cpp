/*
 * Turns finger positions into the shift, scale and turn of an object. For each event calcAvgCentre
 * gives the centre, updateTracking measures the dots from it, the two averages compare the new
 * measures with the previous ones, and moved_position applies the result. Nothing is kept here;
 * the history lives in the dots.
 */
#include "profile/rules/gesture_geometry.h"

#include <cmath>
#include <numbers>

namespace brisolt {
namespace {

constexpr double degrees_per_radian = 180 / std::numbers::pi;

}  // namespace

double lengthOf(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

double angleOfPoint(Point point) {
  const double angle = std::atan2(point.y, point.x) * degrees_per_radian;
  // atan2 gives -180 to 180, so the negative half is lifted: the point (0, -1) gives -90 and
  // becomes 270.
  return angle < 0 ? angle + 360 : angle;
}

double angleBetweenPoints(Point a, Point b) { return angleOfPoint({b.x - a.x, b.y - a.y}); }

// One correction is enough only for angles within a single circle, as angleOfPoint returns them.
// From 350 to 10 the difference is -340, which becomes 20.
double smallestAngleDiff(double target, double source) {
  double difference = target - source;
  if (difference > 180) difference -= 360;
  if (difference < -180) difference += 360;
  return difference;
}

Point rotatePoint(Point point, double degrees) {
  const double turn = degrees / degrees_per_radian;
  return {point.x * std::cos(turn) - point.y * std::sin(turn), point.x * std::sin(turn) + point.y * std::cos(turn)};
}

Point rotateAboutPoint(Point point, Point centre, double degrees) {
  const Point turned = rotatePoint({point.x - centre.x, point.y - centre.y}, degrees);
  return {turned.x + centre.x, turned.y + centre.y};
}

Point calcAvgCentre(const std::vector<TrackedDot>& dots) {
  if (dots.empty()) return {};
  Point sum;
  for (const TrackedDot& dot : dots) sum = {sum.x + dot.position.x, sum.y + dot.position.y};
  const auto count = static_cast<double>(dots.size());
  return {sum.x / count, sum.y / count};
}

// The old measures are saved before they are overwritten. A fresh dot needs two calls before its
// rotation is read, because after one the previous angle is still 0.
void updateTracking(Point centre, std::vector<TrackedDot>& dots) {
  for (TrackedDot& dot : dots) {
    dot.prevAngle = dot.angle;
    dot.prevDistance = dot.distance;
    dot.angle = angleBetweenPoints(centre, dot.position);
    dot.distance = lengthOf(centre, dot.position);
  }
}

double calcAverageRotation(const std::vector<TrackedDot>& dots) {
  if (dots.empty()) return 0;
  double sum = 0;
  for (const TrackedDot& dot : dots) sum += smallestAngleDiff(dot.angle, dot.prevAngle);
  return sum / static_cast<double>(dots.size());
}

// Averages the ratios per dot: 100 to 150 and 100 to 100 give (1.5 + 1) / 2 = 1.25. Without dots
// the result is 1, which leaves the size unchanged.
double calcAverageScaling(const std::vector<TrackedDot>& dots) {
  if (dots.empty()) return 1;
  double sum = 0;
  for (const TrackedDot& dot : dots) sum += dot.prevDistance > 0 ? dot.distance / dot.prevDistance : 1;
  return sum / static_cast<double>(dots.size());
}

// With position (10, 0), a centre gone from (0, 0) to (5, 0), scale 2 and a turn of 90, the object
// moves to (15, 0), is scaled to (25, 0) and ends at (5, 20).
Point moved_position(Point position, Point centre, Point previous_centre, double scale, double rotate) {
  const Point moved{position.x + centre.x - previous_centre.x, position.y + centre.y - previous_centre.y};
  const Point scaled{centre.x + (moved.x - centre.x) * scale, centre.y + (moved.y - centre.y) * scale};
  return rotateAboutPoint(scaled, centre, rotate);
}

}  // namespace brisolt
