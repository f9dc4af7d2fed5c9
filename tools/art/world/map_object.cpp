/*
 * Registers map pictures and the painter for each one. The painter sets up a town site on the
 * canvas, lets the caller's builder fill it and then finishes it. The file also models a timber
 * tower for use in such scenes.
 */
#include "art/world/map_object.h"

#include "world/rules/map_pictures.h"

namespace brisolt::art::world {

using namespace iso;

void declare_map_object(Catalogue& catalogue, const MapObject& object, const town::Builder& build) {
  const Point pixels = object.size * kMapPictureDensity;
  // The painter captures by copy, so it doesn't depend on the caller's object or builder staying
  // alive.
  catalogue.picture(
      "building/" + object.name + ".png", static_cast<int>(pixels.x), static_cast<int>(pixels.y), [=](Canvas& canvas) {
        town::Site site(canvas, {.origin = canvas.box().center() + Point{0, object.drop * kMapPictureDensity},
                                 .scale = object.scale * kMapPictureDensity,
                                 .snow = object.snow});
        build(site);
        site.finish();
      });
}

void timber_tower(Model& model, Vec3 foot, double height, const Material& roof) {
  // The legs lean inwards, from 15 out at the foot to 11 at the top, and run 20 past the
  // platform's base to meet the roof.
  for (int leg = 0; leg < 4; ++leg) {
    const double angle = (leg + 0.5) * quarter;
    model.beam(foot + around(angle, 15), foot + around(angle, 11).raised(height + 20), 3, stuff::timber);
    // Each brace climbs from one leg's foot towards the next leg's top, so the four close a ring.
    model.beam(foot + around(angle, 14).raised(6), foot + around(angle + quarter, 12).raised(height), 1.8, stuff::wood);
  }
  model.box(foot.raised(height), {23, 23, 10}, stuff::boards);
  hipped_roof(model, foot.raised(height + 20), {22, 22}, {roof, 15});
}

}  // namespace brisolt::art::world
