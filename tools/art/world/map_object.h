#pragma once

#include "art/town/site.h"

namespace brisolt::art::world {

/// The picture of something that stands on the map, which centres it on the thing's point.
struct MapObject {
  std::string name;  ///< Below "building/".
  Point size;        ///< In map pixels.
  double drop = 0;   ///< How far below the centre the model's origin lies, in map pixels.
  double scale = 1;  ///< Map pixels to a unit of the model.
  double snow = 0;
};

void declare_map_object(Catalogue& catalogue, const MapObject& object, const town::Builder& build);

/// A lookout on four legs.
void timber_tower(iso::Model& model, iso::Vec3 foot, double height, const iso::Material& roof);

}  // namespace brisolt::art::world
