#pragma once

#include <string>

#include "art/kit/catalogue.h"
#include "art/kit/random.h"
#include "art/town/site.h"
#include "world/rules/area.h"
#include "world/rules/map_pictures.h"

namespace brisolt::art::world {

/// Seen from above, a cell is a square that reaches this far from its centre along x and y.
inline constexpr double half_cell = AREA.width / 4.0;

/// Cells are a little taller on the screen than the 2:1 of the models. These go between the two.
inline constexpr double cell_stretch = 2.0 * AREA.height / AREA.width;
constexpr iso::Vec3 from_cell(iso::Vec3 at) {
  return iso::on_ground({iso::project(at).x, iso::project(at).y * cell_stretch});
}
constexpr iso::Vec3 to_cell(iso::Vec3 at) {
  return iso::on_ground({iso::project(at).x, iso::project(at).y / cell_stretch});
}

// The places at which armies stand, and which a tile has to keep clear unless it blocks them.
inline constexpr iso::Vec3 left_place = from_cell({-half_cell / 2, half_cell / 2});
inline constexpr iso::Vec3 top_place = from_cell({-half_cell / 2, -half_cell / 2});
inline constexpr iso::Vec3 bottom_place = from_cell({half_cell / 2, half_cell / 2});
inline constexpr iso::Vec3 right_place = from_cell({half_cell / 2, -half_cell / 2});

/// How wet a point of the ground is: the shore is at 0.5 and deep water at 1.
using Wetness = std::function<double(iso::Vec3)>;

/// A tile being painted. The colour of the ground shows through it, so all but water is laid on thinly.
class Plot : public town::Site {
 public:
  Plot(Canvas& picture, const iso::View& camera, Random chance)
      : Site(picture, camera), canvas(picture), view(camera), random(chance) {}

  /// Anywhere in the cell, shrunk about its centre to this share of its size.
  iso::Vec3 anywhere(double reach = 1) {
    return from_cell({random.spread(reach * half_cell), random.spread(reach * half_cell)});
  }
  /// Thickest at `center`.
  iso::Vec3 near(iso::Vec3 center, double radius) {
    return center + iso::around(random.between(0, tau), radius * std::pow(random.unit(), 0.65));
  }
  int seed() { return random.below(1000); }

  Canvas& canvas;
  const iso::View view;
  Random random;
};

/// How much room a tile's picture leaves round the cell, for what stands on it and for its shadow.
enum class Relief { flat, trees, peaks };

struct Terrain {
  std::string name;
  Relief relief = Relief::flat;
  std::function<void(Plot&)> dress;  ///< Adds what lies and stands on the ground.
  Wetness wetness;
  std::vector<std::string> winters;  ///< The endings of its snowy variants.
};

void declare_terrain(Catalogue& catalogue, const Terrain& terrain);

}  // namespace brisolt::art::world
