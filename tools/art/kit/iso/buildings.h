#pragma once

#include <optional>

#include "art/kit/iso/facade.h"
#include "art/kit/iso/roofs.h"

namespace brisolt::art::iso {

/// A block on a plinth; masonry gets corner stones.
Walls block(Model& model, Vec3 base, Vec3 size, const Material& material);

/// A gabled house. Its upper storey, if any, is half-timbered, juts out and has its windows already.
struct House {
  Vec3 at;
  Vec3 size{50, 36, 26};  ///< Of the ground floor.
  Material walls = stuff::stone;
  double upper = 0;  ///< Height of the upper storey.
  Material infill = stuff::plaster;
  Roof roof;
  Window panes{.glass = stuff::lamplight};
};

/// Returns the walls of the ground floor, for doors and windows.
Walls house(Model& model, const House& plan);

/// With a roof it is pointed, without one crenellated. A roof with `battlements` rises from inside them.
struct Tower {
  Vec3 at;
  double radius = 16;  ///< Half the side of a square one.
  double height = 70;
  Material stone = stuff::stone;
  std::optional<Material> roof;
  double rise = 36;
  bool battlements = false;
  Window panes = arrow_slit;
};

void round_tower(Model& model, const Tower& plan);
Walls square_tower(Model& model, const Tower& plan);

/// A row of merlons on a low parapet.
void battlements(Model& model, Vec3 from, Vec3 to, const Material& stone);
/// A jutting, crenellated platform on top of a block.
void crenellated_top(Model& model, Vec3 top, Point size, const Material& stone);
/// A stretch of defensive wall with a walk on top.
void curtain_wall(Model& model, Vec3 from, Vec3 to, double height, double thickness = 12,
                  const Material& stone = stuff::stone);
/// Pointed logs side by side.
void palisade(Model& model, Vec3 from, Vec3 to, double height, const Material& wood = stuff::wood);
/// Steps that climb to a wall's foot.
void stairs(Model& model, const Wall& wall, double along, double width, double height);
void column(Model& model, Vec3 base, double radius, double height);
/// Poles, planks and a ladder in front of a wall.
void scaffold(Model& model, const Wall& wall);

}  // namespace brisolt::art::iso
