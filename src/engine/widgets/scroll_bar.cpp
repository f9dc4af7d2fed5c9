/*
 * Sizes and places the thumb from the state of a ScrollAxis, lights it fully and starts a fresh
 * fade, so steady scrolling keeps it lit.
 */
#include "engine/widgets/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/group.h"
#include "engine/widgets/scroll_axis.h"

namespace brisolt {
namespace {

constexpr double thickness = 8;
constexpr double margin = 5;
constexpr double least_length = 6 * thickness;
/// Light with a dark rim, to show on slate and on parchment alike.
constexpr ShapeStyle thumb_style{
    .fill = grey(0.9, 0.6), .stroke = grey(0, 0.3), .stroke_width = 1.5, .corner_radius = thickness / 2};

}  // namespace

ScrollBar::ScrollBar(Group& view, Edge edge)
    : thumb_(view.add_rect({thickness, thickness}, thumb_style, {.anchor = anchor::top_left, .alpha = 0})),
      edge_(edge) {}

void ScrollBar::show(const ScrollAxis& axis) {
  // Content that fits has nothing to show, and the offset below divides by end().
  if (axis.end() == 0) return;
  const double track = axis.viewport() - 2 * margin;
  const double share_in_sight = axis.viewport() / (axis.viewport() - axis.end());
  // With a viewport of 400 and an end of -1200, the track is 390 and a quarter is in sight: 97.5.
  // An overshoot of 40 squeezes that to 57.5, but never below 16.
  const double length =
      std::max(std::max(track * share_in_sight, least_length) - std::abs(axis.overshoot()), 2 * thickness);
  // Position and end are both negative or zero, so their quotient runs from 0 to 1.
  const double offset = margin + (track - length) * axis.limited(axis.position()) / axis.end();

  const Bounds view = thumb_->parent()->local_bounds();
  if (edge_ == Edge::right) {
    thumb_->set_size({thickness, length});
    thumb_->set_position(view.right - margin - thickness, view.top + offset);
  } else {
    thumb_->set_size({length, thickness});
    thumb_->set_position(view.left + offset, view.bottom - margin - thickness);
  }
  thumb_->set_alpha(1);
  fade_.cancel();
  fade_ = thumb_->tween({.time = 250, .delay = 500, .alpha = 0});
}

}  // namespace brisolt
