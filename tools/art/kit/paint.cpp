/*
 * Builds gradient paints from points or boxes. The short forms fill in stops or positions and pass
 * them on, so each paint ends up as a linear or a radial one. Stops run from 0 at the start or
 * centre to 1 at the end or rim.
 */
#include "art/kit/paint.h"

namespace brisolt::art {

Paint linear(Point from, Point to, std::vector<Stop> stops) {
  return {Paint::Kind::linear, from, to, std::move(stops)};
}

Paint linear(Point from, Point to, Color first, Color last) { return linear(from, to, {{0, first}, {1, last}}); }

Paint vertical(Box box, std::vector<Stop> stops) { return linear(box.at(0, 0), box.at(0, 1), std::move(stops)); }

Paint vertical(Box box, Color top, Color bottom) { return vertical(box, {{0, top}, {1, bottom}}); }

Paint horizontal(Box box, std::vector<Stop> stops) { return linear(box.at(0, 0), box.at(1, 0), std::move(stops)); }

Paint horizontal(Box box, Color left, Color right) { return horizontal(box, {{0, left}, {1, right}}); }

Paint radial(Point center, double radius, std::vector<Stop> stops) {
  // For a radial paint the second point holds the radii along x and y, not a position.
  return {Paint::Kind::radial, center, {radius, radius}, std::move(stops)};
}

Paint radial(Point center, double radius, Color inner, Color outer) {
  return radial(center, radius, {{0, inner}, {1, outer}});
}

Paint radial(Box box, std::vector<Stop> stops) {
  // Half the width and half the height as radii make an ellipse that touches the sides of the box.
  return {Paint::Kind::radial, box.center(), {box.w / 2, box.h / 2}, std::move(stops)};
}

Paint lit(Box box, Color base, double contrast) {
  return linear(box.at(0.2, 0), box.at(0.8, 1),
                {{0, base.lighter(contrast)}, {0.45, base}, {1, base.darker(contrast)}});
}

Paint ball(Box box, Color base) {
  // The centre sits up and to the left of the middle, so the highlight does too.
  return radial(Box::around(box.at(0.35, 0.3), box.w * 1.6, box.h * 1.6),
                {{0, base.lighter(0.5)}, {0.45, base}, {1, base.darker(0.5)}});
}

Paint cylinder(Box box, Color base) {
  return horizontal(box, {{0, base}, {0.25, base.lighter(0.3)}, {0.55, base}, {1, base.darker(0.45)}});
}

}  // namespace brisolt::art
