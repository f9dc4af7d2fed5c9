/*
 * Assembles houses, towers and defensive walls from boxes, lathed profiles, beams and roofs added
 * to a Model. Large bodies come first and yield the Wall values on which windows, timbers and trim
 * are then placed. Houses and square towers share block() for their base, while towers of either
 * kind choose between a roof resting on the walls and battlements with an optional roof rising
 * inside. Straight parapets all go through battlements(), whether round a square top or along a
 * curtain wall. Heights are measured upwards from the base point handed in.
 */
#include "art/kit/iso/buildings.h"

namespace brisolt::art::iso {
namespace {

// The distance aimed at between merlons; the real one varies, because a whole number has to fit.
constexpr double merlon_pitch = 10;

Material smooth(const Material& stone) { return mottled(stone.color.lighter(0.22)); }

void merlon(Model& model, Vec3 base, double turn, const Material& stone) {
  model.placed({base, turn}, [&] {
    model.box({}, {5.8, 3.2, 5}, mottled(stone.color));
    model.box({0, 0, 5}, {6.4, 3.8, 1}, smooth(stone));
  });
}

void corner_stones(Model& model, Vec3 base, Vec3 size, const Material& stone) {
  // The corner at -x, -y gets no stones.
  for (const Point corner : {Point{1, 1}, {-1, 1}, {1, -1}}) {
    // Only whole courses are laid: a height of 26 takes four, up to 24, and leaves the rest bare.
    for (int course = 0; course * 6 + 6 <= size.z; ++course) {
      // Alternate courses turn their long side, so the stones interlock round the corner. Being
      // 5.4 high in steps of 6, they leave a joint of 0.6.
      const Vec3 extent = course % 2 == 0 ? Vec3{7, 4, 5.4} : Vec3{4, 7, 5.4};
      // The added 1 makes each stone stand out by 0.5: for a size of 50 and a stone of 7 the
      // centre is at 22 and the outer face at 25.5.
      const Vec3 offset{corner.x * (size.x - extent.x + 1) / 2, corner.y * (size.y - extent.y + 1) / 2, course * 6.0};
      model.box(base + offset, extent, smooth(stone));
    }
  }
}

/// Timbers with a window in every second bay.
void framed_wall(Model& model, const Wall& wall, const Window& panes) {
  const int count = std::max(1, static_cast<int>((wall.width - 6) / 21));
  // An odd number, so that every window has a plain bay on both sides. A width of 54 gives a count
  // of 2 and 5 bays, with windows at -0.2 and 0.2 of the width.
  const int bays = 2 * count + 1;
  timber_frame(model, wall, bays);
  for (int bay = 1; bay < bays; bay += 2) {
    window(model, wall, {wall.width * ((bay + 0.5) / bays - 0.5), (wall.height - panes.size.y) * 0.4}, panes);
  }
}

void gable_trim(Model& model, Wall gable, const House& plan) {
  // `gable` is a copy, so its foot can be raised to the top of the wall; heights below then count
  // from the base of the gable.
  gable.foot.z += gable.height;
  const double rise = plan.roof.rise;
  if (plan.upper > 0 || plan.walls.texture == Texture::mottled) {
    on_wall(model, gable, {}, [&] {
      model.beam({-gable.width * 0.22, 0, rise * 0.52}, {gable.width * 0.22, 0, rise * 0.52}, 1.8, stuff::timber);
      model.beam({0, 0, rise * 0.52}, {0, 0, rise - 1}, 1.8, stuff::timber);
      for (const double x : {-gable.width * 0.2, gable.width * 0.2})
        model.beam({x, 0, 0}, {x, 0, rise * 0.52}, 1.8, stuff::timber);
    });
  }
  // A low gable has no window. At a rise of 18 it reaches from 3 to about 8, just under the cross
  // beam at 9.4.
  if (rise >= 18) window(model, gable, {0, 3}, {.size = {5, rise * 0.28}, .arched = true, .glass = plan.panes.glass});
}

void round_battlements(Model& model, Vec3 top, double radius, const Material& stone) {
  model.lathe(top, {{radius, 0}, {radius, 5}, {radius - 3, 5}, {radius - 3, 1}}, stone);
  model.cylinder(top, radius - 2, 1.2, stuff::paving);
  // Rounded down, so merlons never stand closer than the pitch along this circle: a radius of 19
  // gives 11.
  const int count = static_cast<int>(tau * radius / merlon_pitch);
  for (int index = 0; index < count; ++index) {
    const double angle = tau * index / count;
    // The quarter turn lays the long side of the merlon along the rim.
    merlon(model, top + around(angle, radius - 1.6).raised(5), angle + quarter, stone);
    // Brackets under the parapet. They end 0.1 inside its outer face and, for the overhang of 3
    // that round_tower() uses, run 1.7 into the tower wall.
    model.placed({top + around(angle, radius - 2.4).raised(-4.5), angle}, [&] {
      model.box({}, {4.6, 2.6, 4.5}, smooth(stone));
    });
  }
}

void tower_windows(Model& model, const Wall& one, const Wall& other, const Tower& plan) {
  const double pitch = plan.panes.size.y + 20;
  // Works down from the top and stops above the thickened foot. With panes 10 high on a tower of
  // 70, the first sill is at 49 and the next, at 19, is dropped.
  for (double sill = plan.height - plan.panes.size.y - 11; sill > 20; sill -= pitch) {
    for (const Wall& wall : {one, other}) window(model, wall, {0, sill}, plan.panes);
  }
}

}  // namespace

Walls block(Model& model, Vec3 base, Vec3 size, const Material& material) {
  model.box(base, size, material);
  // Only a block at height zero gets a plinth; one set on top of something else does not.
  if (base.z == 0) model.box(base, {size.x + 1.8, size.y + 1.8, 4.5}, stuff::dark_stone);
  if (material.texture == Texture::masonry) corner_stones(model, base, size, material);
  return walls_of(base, size);
}

Walls house(Model& model, const House& plan) {
  const Walls ground = block(model, plan.at, plan.size, plan.walls);
  // `top` follows the storey that carries the roof, while `ground` is kept for the caller.
  Walls top = ground;
  Point span{plan.size.x, plan.size.y};
  if (plan.upper > 0) {
    // Juts out by 2 on each side; the roof is given the same span and so covers the wider storey.
    span = span + Point{4, 4};
    const Vec3 floor = plan.at.raised(plan.size.z), size{span.x, span.y, plan.upper};
    model.box(floor, size, plan.infill);
    top = walls_of(floor, size);
    for (const Wall& wall : {top.left, top.right}) framed_wall(model, wall, plan.panes);
  } else if (plan.walls.texture != Texture::masonry) {
    for (const Wall& wall : {top.left, top.right}) timber_frame(model, wall, 1 + 2 * static_cast<int>(wall.width / 30));
  }
  gabled_roof(model, plan.at.raised(plan.size.z + plan.upper), span, plan.roof,
              plan.upper > 0 ? plan.infill : plan.walls);
  // The gable trim belongs on the wall that the ridge runs into.
  gable_trim(model, plan.roof.ridge == Axis::x ? top.right : top.left, plan);
  return ground;
}

void round_tower(Model& model, const Tower& plan) {
  const double radius = plan.radius;
  model.lathe(plan.at, {{radius + 3, 0}, {radius + 0.4, 13}, {radius, 16}, {radius, plan.height}}, plan.stone);
  model.cylinder(plan.at.raised(14), radius + 1.2, 1.8, smooth(plan.stone));
  tower_windows(model, wall_of_round(plan.at, radius, -0.1), wall_of_round(plan.at, radius, -1.4), plan);
  const Vec3 top = plan.at.raised(plan.height);
  if (plan.roof && !plan.battlements) {
    // A collar that widens under the eaves; the roof overhangs it by 3.
    model.lathe(top, {{radius, -7}, {radius + 2, -4.5}, {radius + 2, 0}}, smooth(plan.stone));
    conical_roof(model, top, radius + 5, plan.rise, *plan.roof);
    return;
  }
  round_battlements(model, top, radius + 3, plan.stone);
  if (!plan.roof) return;
  model.cylinder(top, radius - 3, 14, plan.stone);
  // The rise loses the 14 of the drum below, so the tip stays at plan.rise above the top: 14 + 22
  // for a rise of 36. The rise must exceed 14 here.
  conical_roof(model, top.raised(14), radius + 1, plan.rise - 14, *plan.roof);
}

Walls square_tower(Model& model, const Tower& plan) {
  const Point size{2 * plan.radius, 2 * plan.radius};
  const Walls walls = block(model, plan.at, {size.x, size.y, plan.height}, plan.stone);
  tower_windows(model, walls.left, walls.right, plan);
  const Vec3 top = plan.at.raised(plan.height);
  if (plan.roof && !plan.battlements) {
    model.box(top.raised(-4), {size.x + 3, size.y + 3, 4}, smooth(plan.stone));
    hipped_roof(model, top, size, {*plan.roof, plan.rise});
    return walls;
  }
  crenellated_top(model, top, size, plan.stone);
  if (plan.roof) {
    model.box(top, {size.x - 8, size.y - 8, 13}, plan.stone);
    // Again the block's height comes off the rise, which must therefore exceed 13.
    hipped_roof(model, top.raised(13), size - Point{8, 8}, {*plan.roof, plan.rise - 13});
  }
  return walls;
}

void battlements(Model& model, Vec3 from, Vec3 to, const Material& stone) {
  const Vec3 run = to - from;
  const double turn = std::atan2(run.y, run.x);
  // The extra 3 is half the parapet's thickness at each end, which closes the corner where two
  // runs meet at a right angle.
  model.placed({between(from, to, 0.5), turn}, [&] { model.box({}, {run.length() + 3, 3, 4}, stone); });
  // At least one gap, which avoids a division by zero and gives even a short run two merlons. A
  // run of 34 gives 3 gaps and 4 merlons, 10.4 apart.
  const int gaps = std::max(1, static_cast<int>(std::lround(run.length() / merlon_pitch)));
  const Vec3 first = from + run.unit() * 1.4, last = to - run.unit() * 1.4;
  for (int index = 0; index <= gaps; ++index)
    merlon(model, between(first, last, 1.0 * index / gaps).raised(4), turn, stone);
}

void crenellated_top(Model& model, Vec3 top, Point size, const Material& stone) {
  model.box(top.raised(-3), {size.x + 4.6, size.y + 4.6, 3}, smooth(stone));
  model.box(top, {size.x, size.y, 0.6}, stuff::paving);
  const double x = size.x / 2 + 1, y = size.y / 2 + 1;
  // Listed in order round the platform, so each side joins a corner to the next and the remainder
  // closes the ring.
  const Vec3 corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
  for (int side = 0; side < 4; ++side) battlements(model, top + corners[side], top + corners[(side + 1) % 4], stone);
}

void curtain_wall(Model& model, Vec3 from, Vec3 to, double height, double thickness, const Material& stone) {
  const Vec3 run = to - from;
  const double length = run.length();
  // Inside, x runs along the wall from `from`, so the battlements take local points. Only the
  // heading is turned: the wall stays level even if the ends differ in height.
  model.placed({from, std::atan2(run.y, run.x)}, [&] {
    model.box({length / 2, 0, 0}, {length, thickness, height}, stone);
    model.box({length / 2, 0, 0}, {length, thickness + 3, 7}, masonry(stone.color.darker(0.16), 1.2));
    model.box({length / 2, 0, height - 2}, {length, thickness + 2.4, 2.2}, smooth(stone));
    for (const double y : {-thickness / 2, thickness / 2})
      battlements(model, {0, y, height}, {length, y, height}, stone);
  });
}

void palisade(Model& model, Vec3 from, Vec3 to, double height, const Material& wood) {
  const int logs = std::max(1, static_cast<int>((to - from).length() / 4.4));
  for (int log = 0; log <= logs; ++log) {
    // Remainders vary height and tint without chance, so each run gives the same fence. The
    // heights add 0, 1, 2 in turn and the tints have four steps.
    const double top = height + (log * 7 % 3);
    const Material tinted = mottled(wood.color.darker(0.05 * (log * 5 % 4)));
    model.lathe(between(from, to, 1.0 * log / logs), {{2.3, 0}, {2.3, top - 4}, {0, top}}, tinted, 9);
  }
  model.beam(from.raised(height * 0.55), to.raised(height * 0.55), 1.4, stuff::timber);
}

void stairs(Model& model, const Wall& wall, double along, double width, double height) {
  const int steps = std::max(1, static_cast<int>(height / 2.4));
  // Starts `height` below the wall's foot, so that the top step ends level with it.
  on_wall(model, wall, {along, -height}, [&] {
    for (int step = 0; step < steps; ++step) {
      // Lower steps reach further out. A height of 10 gives 4 steps of 2.5, reaching 16.4, 12.8,
      // 9.2 and 5.6.
      const double reach = 3.6 * (steps - step) + 2;
      model.box({0, reach / 2, height * step / steps}, {width, reach, height / steps}, stuff::dressed);
    }
  });
}

void column(Model& model, Vec3 base, double radius, double height) {
  model.lathe(base, {{radius, 0}, {radius * 0.85, height}}, stuff::dressed, 12);
  for (const double z : {0.0, height - 2}) model.box(base.raised(z), {radius * 2.7, radius * 2.7, 2}, stuff::dressed);
}

void scaffold(Model& model, const Wall& wall) {
  constexpr double lift = 22, out = 10;
  constexpr Material pole = mottled(0xd8a85e);
  const double half = wall.width / 2;
  const int bays = std::max(1, static_cast<int>(wall.width / 24));
  const double bay = wall.width / bays;
  on_wall(model, wall, {}, [&] {
    for (int post = 0; post <= bays; ++post) {
      for (const double y : {2.0, out})
        model.rod({post * bay - half, y, 0}, {post * bay - half, y, wall.height + 7}, 1.1, pole);
    }
    int level = 0;
    // A wall lower than one lift gets poles and a ladder but no deck.
    for (double z = lift; z <= wall.height; z += lift, ++level) {
      model.box({0, out / 2 + 1, z}, {wall.width + 6, out - 1, 1.4}, planks(pole.color.lighter(0.15)));
      // Starting at bay 0 or 1 by turns staggers the braces from level to level.
      for (int index = level % 2; index < bays; index += 2) {
        model.rod({index * bay - half, out, z - lift}, {(index + 1) * bay - half, out, z}, 0.8, pole);
      }
    }
    for (const double x : {-3.0, 3.0}) model.beam({x, out + 9, 0}, {x, out + 1, lift + 6}, 1.1, stuff::timber);
    for (double up = 0.12; up < 1; up += 0.14) {
      const Vec3 rung = between({0, out + 9, 0}, {0, out + 1, lift + 6}, up);
      model.beam(rung - Vec3{3}, rung + Vec3{3}, 0.9, stuff::timber);
    }
  });
}

}  // namespace brisolt::art::iso
