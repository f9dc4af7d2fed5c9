/*
 * Draws a march as one image, stretched and turned to join two points. The image has no width
 * until `stretch` is called, and it leaves the layer with its `MarchLine`.
 */
#include "world/objects/march_line.h"

#include <utility>

#include "core/helpers/lines.h"
#include "engine/scene/group.h"
#include "world/objects/map_look.h"

namespace brisolt {

MarchLine::MarchLine(const Handle<Group>& layer)
    : way_(layer->add_image("interface/move/way.png", {.width = 0, .height = 0.018 * cell_w, .name = "way"})) {
  way_->to_back();
}

MarchLine::~MarchLine() { way_->remove(); }

void MarchLine::set_side(Side side) {
  // The side starts as foreign, which has no filter, so a first call with foreign rightly changes
  // nothing.
  if (std::exchange(side_, side) == side) return;
  way_->set_filter(side == Side::foreign ? Filter{} : filter::Hue{side == Side::own ? 275.0 : 300.0});
}

void MarchLine::stretch(Point from, Point to) {
  const auto [length, middle] = get_line_pos(from, to);
  // The image is placed by its middle, so position, width and angle must all be set for its ends
  // to meet both points.
  way_->set_position(middle);
  way_->set_width(length);
  way_->set_rotation(get_angle(from, to) + 270);
}

void MarchLine::fade_in(Millis time) {
  // An earlier fade still running would go on changing the alpha set below.
  way_->cancel_tweens();
  way_->set_alpha(0);
  way_->tween({.time = time, .alpha = 1});
}

}  // namespace brisolt
