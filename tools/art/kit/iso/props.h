#pragma once

#include "art/kit/iso/model.h"

namespace brisolt::art::iso {

void barrel(Model& model, Vec3 foot, double height = 11);
void crate(Model& model, Vec3 foot, double side = 9);
void sack(Model& model, Vec3 foot, Color color = 0xdcc490);
/// A barrel, crates and a sack together.
void stores(Model& model, Vec3 foot);
/// Logs that lie along x before the pose turns them.
void log_pile(Model& model, const Pose& pose, int bottom_row = 4);
/// A heap of lumps: ore, coal, apples, cannon balls.
void heap(Model& model, Vec3 foot, double radius, const Material& material, double lump = 2.6);
void haystack(Model& model, Vec3 foot, double radius = 10);
/// Posts and two rails through the points.
void fence(Model& model, const std::vector<Vec3>& points, const Material& wood = stuff::wood);
/// A spoked wheel on an axle that runs along y.
void wheel(Model& model, Vec3 hub, double radius, const Material& material = stuff::timber);
/// A two-wheeled cart with its shafts towards +x, and a heap of `load`.
void cart(Model& model, const Pose& pose, const Material& load);
/// A bare pole from the height `from` up to `top`.
void flagpole(Model& model, Vec3 top, double from = 0);
/// A pole with a pennant that blows to the right.
void flag(Model& model, Vec3 top, double from, Color color, double length = 16);
void tent(Model& model, Vec3 foot, double radius, Color color);
void well(Model& model, Vec3 foot);
void street_lamp(Model& model, Vec3 foot);
void brazier(Model& model, Vec3 foot);
/// Spears in a rack that stands along x before the pose turns it.
void weapon_rack(Model& model, const Pose& pose);
/// A timber crane whose jib points to +x, with a block on its rope.
void crane(Model& model, const Pose& pose, double height);

}  // namespace brisolt::art::iso
