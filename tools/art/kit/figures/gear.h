#pragma once

#include "art/kit/figures/motion.h"

namespace brisolt::art::figures {

/// What a hand can hold.
enum class Gear {
  none,
  sword,
  axe,
  club,
  mace,
  hammer,
  pick,
  torch,
  spear,
  pitchfork,
  hoe,
  scythe,
  staff,
  banner,
  bow,
  shield,
  round_shield,
  basket,
  sack,
};

/// Whether it is carried upright, on a pole.
constexpr bool is_long(Gear gear) { return gear >= Gear::spear && gear <= Gear::bow; }

/// Adds it with its grip at the origin, its head up and its edge ahead. `color` goes on shields, flags and gems.
void add_gear(Model& model, Gear gear, Color color, Motion motion);

/// Three tongues of fire standing on the origin.
void add_flame(Model& model, Color color, double height, Motion motion);

}  // namespace brisolt::art::figures
