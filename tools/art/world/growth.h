#pragma once

#include "art/world/plot.h"

namespace brisolt::art::world {

enum class Species { oak, birch, maple, golden, blossom, pine, palm, cactus };

/// `size` 1 is a grown tree, about twice as tall as a soldier.
void plant(Plot& plot, Species species, iso::Vec3 foot, double size = 1);
/// A few trees close together.
void copse(Plot& plot, const std::vector<Species>& mix, iso::Vec3 center, int count);
/// Trees all over the cell.
void forest(Plot& plot, const std::vector<Species>& mix);

/// One boulder with smaller ones about its foot.
void boulders(Plot& plot, iso::Vec3 foot, double size, const iso::Material& stone = iso::stuff::rock);

void palm(iso::Model& model, iso::Vec3 foot, double height, int seed);

}  // namespace brisolt::art::world
