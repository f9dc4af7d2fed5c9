#pragma once

#include "art/kit/figures/anatomy.h"

namespace brisolt::art::figures {

/// Coiled on the ground with its head raised.
struct Serpent {
  Color scales = palette::green;
  Color belly = 0xead892;
  int heads = 1;
  bool hood = false;
  Horns horns = Horns::none;
  Wings wings = Wings::none;
};

/// Three of them, rearing out of their burrows.
struct Worms {
  Color hide = 0xc98a7a;
  Color mound = palette::soil;
};

/// Spiders and all that has a shell and many legs.
struct Crawler {
  Color shell = 0x3d3444;
  Color marks = palette::red;
  int leg_pairs = 4;
  double abdomen = 0.62;
  bool pincers = false;
  bool sting = false;
  Horns horns = Horns::none;
};

struct Slime {
  Color jelly = palette::green;
};

/// Boulders held together by a glowing heart.
struct Golem {
  Color stone = 0x9a958c;
  Color heart = 0x66e0ff;
  Color crystals;  ///< Transparent for none.
};

struct Treant {
  Color bark = 0x7a5434;
  Color leaves;  ///< Transparent for a dead tree.
  Color eyes = 0xffe14a;
};

/// A bat or a bird of prey, in the air.
struct Flyer {
  Color coat = 0x4a3a52;
  Color web = 0x8a5a7a;
  Wings wings = Wings::leather;
};

void add_creature(Model& model, const Serpent& serpent, Motion motion);
void add_creature(Model& model, const Worms& worms, Motion motion);
void add_creature(Model& model, const Crawler& crawler, Motion motion);
void add_creature(Model& model, const Slime& slime, Motion motion);
void add_creature(Model& model, const Golem& golem, Motion motion);
void add_creature(Model& model, const Treant& treant, Motion motion);
void add_creature(Model& model, const Flyer& flyer, Motion motion);

/// An angular lump of rock. `seed` picks its shape.
void add_boulder(Model& model, Vec center, Vec radii, Material material, int seed);

}  // namespace brisolt::art::figures
