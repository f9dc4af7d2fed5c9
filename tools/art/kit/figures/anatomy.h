#pragma once

#include "art/kit/figures/motion.h"

namespace brisolt::art::figures {

inline constexpr Color kBone = 0xeee3c6;

enum class Horns { none, bull, ram, antlers, swept, nose, unicorn, tusks };
enum class Ears { none, pointed, round, drooping };
enum class Tail { none, tuft, bushy, flowing, reptile };
enum class Wings { none, leather, feathered };

/// An animal's head, as shares of its skull's radius.
struct Muzzle {
  double length = 1;
  double width = 0.55;
  Ears ears = Ears::pointed;
  Horns horns = Horns::none;
  bool fangs = false;  ///< Also narrows the eyes into a glare.
  bool beak = false;
  Color eyes = palette::ink;
};

/// All of these are built round a skull of radius 1 at the origin. `gape` runs from 0 to 1.
void add_muzzle(Model& model, const Muzzle& muzzle, Material coat, Material chin, double gape);
void add_horns(Model& model, Horns horns);
void add_glaring_eye(Model& model, Vec at, double side, Color color, Material brow);

/// From the origin backwards, about one unit long.
void add_tail(Model& model, Tail tail, Material coat, Material hair, Motion motion);
/// A pair, from the origin outwards, each about 1.4 units long.
void add_wings(Model& model, Wings wings, Color bones, Color web, Motion motion);

}  // namespace brisolt::art::figures
