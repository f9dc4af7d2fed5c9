#pragma once

#include "art/kit/iso/model.h"

namespace brisolt::art::iso {

// The same seed gives the same plant or rock.

inline constexpr Color summer_leaves = 0x62a038;
inline constexpr Color needles = 0x35794a;

/// A ball of leaves.
void foliage(Model& model, Vec3 center, double radius, Color color, int seed = 0);
void tree(Model& model, Vec3 foot, double height, Color color = summer_leaves, int seed = 0);
void pine(Model& model, Vec3 foot, double height, Color color = needles, int seed = 0);
void cypress(Model& model, Vec3 foot, double height, int seed = 0);
/// `blossom` is left out when transparent.
void bush(Model& model, Vec3 foot, double radius, Color blossom = {}, int seed = 0);
void hedge(Model& model, Vec3 from, Vec3 to, double radius = 4.5);
/// A faceted boulder; `size` holds its radii.
void rock(Model& model, Vec3 foot, Vec3 size, int seed = 0, const Material& material = stuff::rock);

struct Mountain {
  Vec3 at;
  double radius = 100;
  double height = 110;
  int seed = 0;
  Color stone = stuff::rock.color;
  Color turf = 0x6c9c40;   ///< On its gentle lower slopes.
  double snow_line = 0.7;  ///< As a share of the height; above 1 for none.
};

void mountain(Model& model, const Mountain& plan);

}  // namespace brisolt::art::iso
