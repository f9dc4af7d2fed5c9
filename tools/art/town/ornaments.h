#pragma once

#include "art/kit/iso/iso.h"

// The small things that several of the town's pictures have in common.

namespace brisolt::art::town {

/// A market stall under a striped cloth, open towards +y.
void stall(iso::Model& model, const iso::Pose& pose, Color cloth, Color wares);
/// A round basin with two tiers of falling water.
void fountain(iso::Model& model, iso::Vec3 foot, double radius);
/// A sagging line of small flags.
void bunting(iso::Model& model, iso::Vec3 from, iso::Vec3 to);
void flower_bed(iso::Model& model, iso::Vec3 center, double radius, Color color);
void bench(iso::Model& model, const iso::Pose& pose);
void cross(iso::Model& model, const iso::Wall& wall, Point place, double size, const iso::Material& material);
/// A round plate, such as the face of a clock, standing `depth` out of the wall.
void disc(iso::Model& model, const iso::Wall& wall, Point place, double radius, double depth,
          const iso::Material& material);
/// A robed stone figure, 30 units tall, that faces +y.
void robed_figure(iso::Model& model, const iso::Material& stone);
/// A windmill's four sails, facing +y. They come round to the same look as `phase` goes from 0 to 1.
void mill_sails(iso::Model& model, iso::Vec3 hub, double phase);

}  // namespace brisolt::art::town
