#pragma once

#include "art/kit/figures/person.h"

namespace brisolt::art::figures {

enum class Mane { none, crest, ruff, spines };

/// Anything on four legs. Lengths are in the units of a person.
struct Beast {
  Material coat = 0x8a5630;
  Color hair = 0x3a2418;  ///< Of the mane, the tail, the feet and the wings.
  Color belly;            ///< And the chin. Transparent for a lighter coat.
  Color patches;          ///< Transparent for none.
  double length = 0.95;   ///< From the hips to the shoulders.
  double girth = 0.38;    ///< The radius of the barrel.
  double legs = 0.85;
  double stoutness = 1;  ///< Of the legs.
  double neck = 0.65;
  double carriage = 0.95;  ///< The neck's angle above level.
  double skull = 0.22;
  int heads = 1;
  Muzzle muzzle;
  Mane mane = Mane::none;
  Tail tail = Tail::tuft;
  Wings wings = Wings::none;
  double hump = 0;
  bool claws = false;
  Color trapping;  ///< A saddle cloth. Transparent for none.
};

Beast horse(Color coat = 0x8a5630, Color hair = 0x3a2418);
Beast cow();

/// Standing over the origin.
void add_beast(Model& model, const Beast& beast, Motion motion);
void add_rider(Model& model, const Person& rider, const Beast& mount, Motion motion);

}  // namespace brisolt::art::figures
