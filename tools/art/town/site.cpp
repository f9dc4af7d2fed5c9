/*
 * Turns builder functions into catalogue pictures of buildings, each drawn through a Site that
 * gathers the model while yards go straight onto the canvas. An ordinary building gets two
 * pictures from the same builder, the second with scaffolding, crane and materials fitted to the
 * finished shape. The builder must run before the works are added, and `finish` comes last.
 */
#include "art/town/site.h"

namespace brisolt::art::town {
namespace {

using namespace iso;

/// The box around all of the model that rises above `height`.
struct Mass {
  // Starts inside out so that the first corner sets both ends. Some corner must reach `height`, or
  // the box stays that way.
  Vec3 low{1e9, 1e9, 0}, high{-1e9, -1e9, 0};

  Mass(const Model& model, double height) {
    for (const Triangle& triangle : model.triangles()) {
      for (const Vertex& corner : triangle.corners) {
        if (corner.at.z < height) continue;
        low = {std::min(low.x, corner.at.x), std::min(low.y, corner.at.y), 0};
        high = {std::max(high.x, corner.at.x), std::max(high.y, corner.at.y), std::max(high.z, corner.at.z)};
      }
    }
  }
};

/// Strips the upper part of the roofs down to new boards.
void uncover_roofs(Model& model, double above) {
  for (Triangle& triangle : model.triangles()) {
    const Texture texture = triangle.material.texture;
    // One corner decides for the whole triangle, so the edge of the bared part follows the mesh.
    if ((texture == Texture::tiles || texture == Texture::thatch) && triangle.corners[0].at.z > above) {
      triangle.material = planks(0xe2b772);
    }
  }
}

void add_building_works(Site& site, bool castle) {
  // Measured before anything is added, or the crane and scaffolding would count as building. The
  // limit leaves out low parts such as sheds.
  const Mass mass(site, castle ? 125 : 44);
  const Vec3 base = between(mass.low, {mass.high.x, mass.high.y}, 0.5);
  const double reach = castle ? 122 : 54;
  // A house 80 high loses its roofing above 40.
  uncover_roofs(site, mass.high.z * 0.5);
  const Walls walls =
      walls_of(base, {mass.high.x - mass.low.x - 8, mass.high.y - mass.low.y - 8, castle ? 136.0 : 48.0});
  scaffold(site, walls.left);
  scaffold(site, walls.right);
  crane(site, {{reach + 12, -reach * 0.4, 0}, 2.1}, castle ? 190 : 112);
  log_pile(site, {{reach * 0.2, reach + 8, 0}}, 3);
  for (const Vec3 offset : {Vec3{0, 0, 0}, {1, -11, 0}, {-11, 2, 0}, {-1, -4, 7}}) {
    site.box(Vec3{reach + 6, reach + 2} + offset, {9, 9, 7}, stuff::dressed);
  }
}

}  // namespace

void Site::yard(const Material& material, Point size, Vec3 center, double rounding) {
  draw_yard(canvas_, view_, center, size, material, rounding);
}

void Site::round_yard(const Material& material, double radius, Vec3 center) {
  // Rounding by half the side turns the square into a circle.
  yard(material, {2 * radius, 2 * radius}, center, radius);
}

void Site::finish() {
  draw(canvas_, *this, view_);
  // Erases the rightmost 6 percent with growing strength: on a canvas 500 wide, the fade covers
  // the last 30 pixels.
  const Box edge = canvas_.box().part(0.94, 0, 0.06, 1);
  canvas_.fill(rect(edge), horizontal(edge, palette::black.alpha(0), palette::black), Blend::erase);
}

void declare_scene(Catalogue& catalogue, const std::string& name, artwork::Frame frame, const Builder& build) {
  const auto pixels = [](double units) { return static_cast<int>(units * artwork::resolution); };
  // Captures by value, since the catalogue may keep the function after this call's arguments are
  // gone.
  catalogue.picture(name, pixels(frame.width), pixels(frame.height), [=](Canvas& canvas) {
    const Point origin = canvas.box().center() + Point{0, frame.drop * artwork::resolution};
    Site site(canvas, {.origin = origin, .scale = artwork::resolution});
    build(site);
    site.finish();
  });
}

void declare_fixed_building(Catalogue& catalogue, const std::string& kind, const Builder& build) {
  declare_scene(catalogue, artwork::town_picture(kind), artwork::plot_frame, build);
}

void declare_building(Catalogue& catalogue, const std::string& kind, const Builder& build, artwork::Frame frame) {
  const bool castle = kind == "castle";
  declare_scene(catalogue, artwork::town_picture(kind), frame, build);
  declare_scene(catalogue, "town/builds/" + kind + "_build.png", frame, [=](Site& site) {
    build(site);
    add_building_works(site, castle);
  });
}

}  // namespace brisolt::art::town
