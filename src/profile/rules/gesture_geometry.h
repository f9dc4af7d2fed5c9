#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace brisolt {

/// A finger's tracking dot as the pinch-zoom-rotate control measures it, in screen coordinates with y downwards.
struct TrackedDot {
  Point position;
  double angle = 0;  ///< Degrees from the centre, at the last event.
  double distance = 0;
  double prevAngle = 0;  ///< The same at the event before.
  double prevDistance = 0;
};

double lengthOf(Point a, Point b);
/// In degrees from 0 up to, not including, 360.
double angleOfPoint(Point point);
double angleBetweenPoints(Point a, Point b);
/// The turn from `source` to `target` the short way round, within ±180.
double smallestAngleDiff(double target, double source);
Point rotatePoint(Point point, double degrees);
Point rotateAboutPoint(Point point, Point centre, double degrees);
Point calcAvgCentre(const std::vector<TrackedDot>& dots);
/// The present angles and distances become the previous ones, and new ones are measured from the centre.
void updateTracking(Point centre, std::vector<TrackedDot>& dots);
double calcAverageRotation(const std::vector<TrackedDot>& dots);
/// A dot that was at the centre counts as not scaling.
double calcAverageScaling(const std::vector<TrackedDot>& dots);

/// Where a moved, scaled and turned object stands: moved by the centre's travel, then scaled and turned about the new
/// centre.
Point moved_position(Point position, Point centre, Point previous_centre, double scale, double rotate);

}  // namespace brisolt
