#pragma once

#include "art/kit/figures/anatomy.h"

namespace brisolt::art::figures {

enum class Face { human, brute, cyclops, skull, pumpkin, shadow, animal };
enum class Hat {
  none,
  helmet,
  kettle,
  great_helm,
  horned_helmet,
  hood,
  cap,
  feathered,
  straw,
  kerchief,
  turban,
  pointed,
  crown,
  toadstool,
  flames
};

struct Head {
  Face face = Face::human;
  Hat hat = Hat::none;
  Color hat_color = palette::red;  ///< Of its cloth or its plume.
  Color hair = 0x6b4223;           ///< Transparent for none.
  double beard = 0;                ///< Its length; 1 reaches the chest.
  Horns horns = Horns::none;
  Color eyes = 0xffe14a;  ///< Of faces whose eyes glow.
  Muzzle muzzle;          ///< Of `Face::animal`.
  double size = 1;
};

/// Round a skull of radius 1 at the origin.
void add_head(Model& model, const Head& head, Material skin, Motion motion);

}  // namespace brisolt::art::figures
