#pragma once

#include <string>

#include "art/kit/material.h"

// People seen from the front, large enough to have a face: the player's skins, advisers, portraits.

namespace brisolt::art {

enum class Hair { cropped, shoulders, flowing };
enum class Beard { none, pointed, trimmed, full };
enum class Headgear { none, helmet, horned_helmet, great_helm, crown, tiara, hood, turban, pointed_hat };
enum class Garb { tunic, armour, gown };
enum class Weapon { none, sword, axe, bow, staff, sceptre, sabre };

struct Hero {
  bool woman = false;
  Color skin = palette::skin;
  Color eyes = 0x4878a8;
  Color hair_color = 0x6a4024;
  Hair hair = Hair::cropped;
  Beard beard = Beard::none;
  Headgear headgear = Headgear::none;
  Garb garb = Garb::tunic;
  Color cloth = palette::blue;
  Color cape = palette::red;
  Color fur;  ///< Of a collar; transparent for none.
  Material metal = material::silver;
  Material trim = material::gold;
  Weapon weapon = Weapon::none;
  std::string shield;  ///< The glyph on it; empty for no shield.
};

/// The whole figure, standing on the bottom edge of the box. It is 0.56 times as wide as high.
void hero_figure(Canvas& canvas, Box box, const Hero& hero);

/// Head and shoulders in the largest square of the box, with no background. The rest of the body hangs out below.
void hero_portrait(Canvas& canvas, Box box, const Hero& hero);

}  // namespace brisolt::art
