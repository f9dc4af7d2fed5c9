#pragma once

#include "art/kit/iso/model.h"
#include "art/kit/random.h"

namespace brisolt::art::town {

/// Adds what grows on one step of a furrow that runs along x. `growth` runs from 0 to 1.
using Crop = void (*)(iso::Model& model, iso::Vec3 foot, double growth, Random& random);

inline constexpr double furrow_step = 4;

void wheat(iso::Model& model, iso::Vec3 foot, double growth, Random& random);
void cotton(iso::Model& model, iso::Vec3 foot, double growth, Random& random);
void lavender(iso::Model& model, iso::Vec3 foot, double growth, Random& random);
/// With a pumpkin here and there.
void cabbages(iso::Model& model, iso::Vec3 foot, double growth, Random& random);

}  // namespace brisolt::art::town
