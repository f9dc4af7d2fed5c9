#pragma once

#include "art/kit/iso/model.h"

namespace brisolt::art::iso {

/// An upright surface to put things on. Places on it are `{to the right of its middle, above its foot}`.
struct Wall {
  Vec3 foot;        ///< The middle of its lower edge.
  double turn = 0;  ///< 0 faces +y, to the left in the picture.
  double width = 0;
  double height = 0;
};

/// The two sides of a block that the viewer sees.
struct Walls {
  Wall left, right;
};

Walls walls_of(Vec3 base, Vec3 size);
/// The side of a round tower that faces the way `turn` says.
Wall wall_of_round(Vec3 base, double radius, double turn = to_viewer);

/// Builds at a place on the wall, with x along it and y out of it.
void on_wall(Model& model, const Wall& wall, Point place, const std::function<void()>& build);

struct Window {
  Point size{7, 10};
  bool arched = false;
  Material frame = stuff::timber;
  Material glass = glowing(0x3d5674);
  Color shutters;  ///< None when transparent.
  bool flowers = false;
};

inline constexpr Window arched_window{.size = {6, 14}, .arched = true, .frame = stuff::dressed};
inline constexpr Window arrow_slit{
    .size = {2.6, 10}, .arched = true, .frame = stuff::dressed, .glass = stuff::darkness};

struct Door {
  Point size{13, 21};
  Material leaf = stuff::dark_boards;
  Material frame = stuff::dressed;
};

/// A round-headed slab standing `depth` out of the wall.
void arch(Model& model, const Wall& wall, Point place, Point size, double depth, const Material& material);
void window(Model& model, const Wall& wall, Point place, const Window& style = {});
/// Evenly spread, with their sills at height `sill`.
void windows(Model& model, const Wall& wall, int count, double sill, const Window& style = {});
void door(Model& model, const Wall& wall, double along, const Door& style = {});
/// A dark archway with a raised portcullis.
void gateway(Model& model, const Wall& wall, double along, Point size);
/// Posts, rails and corner braces over the whole wall.
void timber_frame(Model& model, const Wall& wall, int bays);
/// A swallow-tailed cloth hanging down from `place`.
void banner(Model& model, const Wall& wall, Point place, Point size, Color color);
void shield(Model& model, const Wall& wall, Point place, double size, Color color);
/// A sloping cloth or roof whose upper edge is at `place`; `size` is its width and its reach. Two posts hold it up.
void awning(Model& model, const Wall& wall, Point place, Point size, const Material& material);
void lantern(Model& model, const Wall& wall, Point place);

}  // namespace brisolt::art::iso
